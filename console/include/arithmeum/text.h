// SPDX-License-Identifier: MIT
// The console text file record and its two instances.
#pragma once
#include <cstdint>

struct TEXT;

// An operation of a console file: 0 on success, otherwise a failure code.
using TEXTOP = uint16_t (*)(TEXT&);

struct TEXT {
    uint16_t STREAM;    // 0 standard input, 1 standard output
    uint16_t MODE;      // one of the MODE... values below
    uint16_t CAPACITY;  // always 128
    uint16_t NEXTPOS;   // next byte to write (output) or to read (input)
    uint16_t FILLED;    // input only: bytes delivered by the last refill
    TEXTOP OPENOP;
    TEXTOP TRANSFEROP;  // input: refill; output: write-out
    TEXTOP FLUSHOP;     // end of statement; null for input and for a file
    TEXTOP CLOSEOP;
    char NAME[80];      // empty: the standard stream
    uint8_t DATA[128];
};

constexpr uint16_t MODECLOSED = 0xD7B0;
constexpr uint16_t MODEINPUT = 0xD7B1;
constexpr uint16_t MODEOUTPUT = 0xD7B2;
constexpr uint16_t MODEINOUT = 0xD7B3;
constexpr uint16_t TEXTCAPACITY = 128;

extern TEXT INPUT;
extern TEXT OUTPUT;
