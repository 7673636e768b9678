// SPDX-License-Identifier: MIT
// The ends of input that Windows standard input has, apart from its system
// calls: nothing delivered, a pipe whose writer has gone, and on a console a
// typed line of Ctrl-Z alone.
#pragma once
#include <cstdint>

// What one raw read request on standard input gave.
struct RAWDELIVERY {
    int32_t COUNT;   // bytes delivered (0 or more), or the negated failure code
    bool ENDED;      // the stream has ended (nothing came, or its writer has gone)
};

struct STDINSTATE {
    bool CONSOLE;     // standard input is a console: a line of Ctrl-Z alone ends it
    bool MIDLINE;     // the last byte delivered was not the LF of a line end
};

// What the layer is told of the raw request that gave `got`, its bytes in
// `bytes`: their count, 0 at the end of input, or the negated failure code.
int32_t WINDOWSDELIVERY(STDINSTATE& state, RAWDELIVERY got, const uint8_t* bytes);
