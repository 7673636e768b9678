// SPDX-License-Identifier: MIT
// Stopping the program with a run-time error: below the layer's operations,
// so that REAL and the checked division can stop without looking up.
#pragma once
#include <cstdint>

#include "where.h"

// A location as the report writes it: source unit, then source line.
struct LOCATION {
    uint16_t UNIT;
    uint16_t LINE;
};

// The location a source position stands for in the report.
LOCATION LOCATIONOF(const WHERE& where);

// The end sequence, the report line for `code` at the location, and the
// exit with `code` as the status. A code from 1 to 254 stands as it is; any
// other (0, 255, negative or above 255) stops with 1, which the report
// shows too: a stop never exits as a success or as the break key.
[[noreturn]] void ERRORSTOP(int32_t code, WHERE where = WHERE(CONSOLE_UNIT));
[[noreturn]] void ERRORSTOPAT(int32_t code, LOCATION where);
