// SPDX-License-Identifier: MIT
// The input rules of the Windows platform, apart from its system calls:
// line ends of a file made on Unix brought to CR LF, the ends of input a
// console and a pipe have, and an end that stays once it came.
#pragma once
#include <cstdint>

#include "lineends.h"

// What one raw read request on standard input gave.
struct RAWDELIVERY {
    int32_t COUNT;   // bytes delivered (0 or more), or the negated failure code
    bool ENDED;      // the stream has ended (nothing came, or its writer has gone)
};

// One raw read request of at most `max` bytes into `into`.
using RAWREADER = RAWDELIVERY (*)(uint8_t* into, uint16_t max);

struct STDINSTATE {
    LINEENDS LINES;
    bool CONSOLE;     // standard input is a console: a line of Ctrl-Z alone ends it
    bool MIDLINE;     // the last byte delivered was not the LF of a line end
    bool ENDED;       // once the input ended, nothing ever comes again
};

// One read request of the layer, made of at most one raw request: the count
// delivered (0 at the end of input), or the negated failure code.
int32_t READSTDIN(STDINSTATE& state, RAWREADER raw, uint8_t* into, uint16_t max);
