// SPDX-License-Identifier: MIT
// The one seam between the console layer and the operating system.
//
// Everything the layer asks of the platform goes through the table in use:
// read and write requests, the terminal question, the handling of the break
// key and the traps, and the exit. Tests put a scripted table in place to
// drive the layer's byte rules without a real terminal.
#pragma once
#include <cstdint>

#include "stop.h"

struct PLATFORM {
    // One read request of at most `max` bytes: the count delivered (0 at the
    // end of input), or the negated failure code for INOUTRES.
    int32_t (*READ)(uint16_t stream, uint8_t* into, uint16_t max);
    // One write request: the count taken, or the negated failure code.
    int32_t (*WRITE)(uint16_t stream, const uint8_t* from, uint16_t count);
    // Is the stream a terminal? Asked once, when OUTPUT is opened.
    bool (*ISTERMINAL)(uint16_t stream);
    // Take over the break key and the traps; give them back at the end.
    void (*ARMEVENTS)();
    void (*RESTOREEVENTS)();
    // End the process with this status. Must not return; a test table may
    // leave by throwing instead.
    void (*EXIT)(uint8_t status);
};

// The platforms, one file each; console/CMakeLists.txt links the one for the
// system built for, and that file sets PLATFORMINUSE to its table.
extern const PLATFORM POSIXPLATFORM;
extern const PLATFORM WEBPLATFORM;
extern const PLATFORM WINDOWSPLATFORM;
extern const PLATFORM* PLATFORMINUSE;

// What the platform calls back into the layer.
// The break key arrived during a request: ends the program with status 255
// and no report. Returns (and the request goes on) when the program is
// already ending, and during a write request: the break key then ends the
// program once the statement is handed over whole.
void BREAKKEY();
// The integer division trap fired: stops the program with 200 at `where`,
// which the platform makes of what the trap tells (the faulting address).
[[noreturn]] void DIVISIONTRAP(LOCATION where);
