// SPDX-License-Identifier: MIT
// The run-time error report line as the tests look for it.
#pragma once
#include <cstdint>
#include <string>

// "Runtime error NNN at UUUU:" - the report up to the line number.
std::string REPORTSTART(int code, uint16_t unit);

// Splits off a report line at the very end of the bytes; false if there is
// none, or if "Runtime error" stands anywhere before it.
bool SPLITREPORT(const std::string& all, std::string& before, std::string& report);
