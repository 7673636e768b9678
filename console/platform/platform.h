// SPDX-License-Identifier: MIT
// The one seam between the console layer and the operating system.
//
// Everything the layer asks of the platform goes through the table in use:
// raw read and write requests, the terminal question, the handling of the
// break key and the traps, and the exit. The platform calls nothing of the
// layer by name: what it must report it reports through the events the layer
// hands it when they are armed. Tests put a scripted table in place to drive
// the layer's byte rules without a real terminal.
#pragma once
#include <cstdint>

#include <arithmeum/stop.h>

// What the platform reports to the layer, handed over by ARMEVENTS.
struct PLATFORMEVENTS {
    // The break key arrived during a request: ends the program with status
    // 255 and no report. Returns (and the request goes on) when the program
    // is already ending, and during a write request: the break key then ends
    // the program once the statement is handed over whole.
    void (*BREAKKEY)();
    // The integer division trap fired: stops the program with 200 at the
    // location, which the platform makes of what the trap tells (the
    // faulting address). Never returns.
    void (*DIVISIONTRAP)(LOCATION where);
};

struct PLATFORM {
    // One raw read request of at most `max` bytes: the count delivered (0 at
    // the end of input), or the negated failure code for INOUTRES.
    int32_t (*READ)(uint16_t stream, uint8_t* into, uint16_t max);
    // One write request: the count taken, or the negated failure code.
    int32_t (*WRITE)(uint16_t stream, const uint8_t* from, uint16_t count);
    // Is the stream a terminal? Asked once, when OUTPUT is opened.
    bool (*ISTERMINAL)(uint16_t stream);
    // Take over the break key and the traps, reporting them to `events`
    // (which outlive the program); give them back at the end.
    void (*ARMEVENTS)(const PLATFORMEVENTS& events);
    void (*RESTOREEVENTS)();
    // End the process with this status. Must not return; a test table may
    // leave by throwing instead.
    void (*EXIT)(uint8_t status);
    // The rules the layer applies to the raw reads of standard input
    // (readrequest.cpp), written once for every platform that has them.
    bool ENDSTAYS; // once a read has delivered nothing, nothing ever comes again
    bool LFLINES;  // a line may end with LF alone: it is brought to CR LF
};

// Beside the table, what the language choice asks of the system. The user's
// display language as the system names it ("el-GR"), NUL-ended in `into`:
// empty where the system keeps none apart from the environment. And the
// line shown before a program's own console window closes, UTF-8 and
// living as long as the program; a platform without such a wait ignores it.
void DISPLAYLANGUAGE(char* into, uint16_t max);
void SETWAITLINE(const char* text, uint16_t length);

// The table the layer calls: the platform this build is for (the one file
// of this folder that console/CMakeLists.txt links sets it), or a test's.
extern const PLATFORM* PLATFORMINUSE;
