// SPDX-License-Identifier: MIT
// A reference dialogue for every program: the routine, its unit in the
// report's location, and the answer lines a user types, which reach the
// layer as one terminal line each, ended by CR LF. The build makes the table
// from the test suite's program module (reference_dialogues.py).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "report_line.h"
#include "scripted_platform.h"

struct DIALOGUE {
    const char* NAME;
    void (*ROUTINE)();
    uint16_t UNIT;
    std::vector<std::string> LINES;
};

const std::vector<DIALOGUE>& DIALOGUES();

// The typed lines as deliveries, one line per read request.
std::vector<DELIVERY> TYPED(const std::vector<std::string>& lines);
