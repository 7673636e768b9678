// SPDX-License-Identifier: MIT
// One read request on Windows standard input, over a raw reader.
#include "windowsinput.h"

constexpr uint8_t CTRLZ = 26;
constexpr uint8_t CR = 13;
constexpr uint8_t LF = 10;

// A typed line that holds only Ctrl-Z: the console's way to end the input,
// as Ctrl-D is on a POSIX terminal. Only a whole line counts, so a Ctrl-Z
// typed after more than a buffer's worth of a line is a byte like any other.
static bool ISCTRLZLINE(const STDINSTATE& state, const uint8_t* raw, int32_t count)
{
    if (!state.CONSOLE || state.MIDLINE || count == 0 || raw[0] != CTRLZ)
        return false;
    return count == 1 || (count == 2 && raw[1] == LF) ||
           (count == 3 && raw[1] == CR && raw[2] == LF);
}

int32_t READSTDIN(STDINSTATE& state, RAWREADER raw, uint8_t* into, uint16_t max)
{
    if (state.LINES.HELDCOUNT > 0)
        return DELIVERHELD(state.LINES, into, max);
    if (state.ENDED)
        return 0;
    uint8_t bytes[128];
    uint16_t ask = max < sizeof bytes ? max : sizeof bytes;
    RAWDELIVERY got = raw(bytes, ask);
    if (got.COUNT < 0)
        return got.COUNT;
    if (got.ENDED || got.COUNT == 0 || ISCTRLZLINE(state, bytes, got.COUNT)) {
        state.ENDED = true;
        return 0;
    }
    state.MIDLINE = bytes[got.COUNT - 1] != LF;
    return TRANSLATELINEENDS(state.LINES, bytes, static_cast<uint16_t>(got.COUNT), into, ask);
}
