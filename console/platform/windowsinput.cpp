// SPDX-License-Identifier: MIT
// One raw read request on Windows standard input, as the layer is told of it.
#include "windowsinput.h"

#include "controlbytes.h"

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

int32_t WINDOWSDELIVERY(STDINSTATE& state, RAWDELIVERY got, const uint8_t* bytes)
{
    if (got.COUNT < 0)
        return got.COUNT;
    if (got.ENDED || got.COUNT == 0 || ISCTRLZLINE(state, bytes, got.COUNT))
        return 0;
    state.MIDLINE = bytes[got.COUNT - 1] != LF;
    return got.COUNT;
}
