// SPDX-License-Identifier: MIT
// The run-time error report line as the tests write and look for it.
#pragma once
#include <cstdint>
#include <string>

// "Runtime error NNN at UUUU:LLLL." CR LF: the whole report line.
std::string REPORTTEXT(int code, uint16_t unit, unsigned line);

// "Runtime error NNN at UUUU:" - the report up to the line number.
std::string REPORTSTART(int code, uint16_t unit);

// Whether the words that open a report stand anywhere in the bytes.
bool MENTIONSREPORT(const std::string& all);

// Splits off a report line at the very end of the bytes; false if there is
// none, or if a report's words stand anywhere before it.
bool SPLITREPORT(const std::string& all, std::string& before, std::string& report);
