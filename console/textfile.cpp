// SPDX-License-Identifier: MIT
// The two console file records, their binding to the standard streams, the
// keeping of an operation's result, and the close that leaves a stream open.
#include "console.h"
#include "layer.h"

TEXT INPUT;
TEXT OUTPUT;

// Any non-zero result of an operation replaces the pending result.
void KEEPRESULT(uint16_t result)
{
    if (result != 0)
        INOUTRES = static_cast<int16_t>(result);
}

// NAME empty: the record stands for its standard stream. The record holds
// every field the console rules give it, those this system never varies too.
void BINDTEXT(TEXT& file, TEXTOP open)
{
    file.STREAM = 0;
    file.MODE = MODECLOSED;
    file.CAPACITY = TEXTCAPACITY;
    file.NEXTPOS = 0;
    file.FILLED = 0;
    file.NAME[0] = '\0';
    file.OPENOP = open;
    file.TRANSFEROP = nullptr;
    file.FLUSHOP = nullptr;
    file.CLOSEOP = nullptr;
}

uint16_t KEEPSTREAMOPEN(TEXT& file)
{
    (void)file; // streams 0 to 4 belong to the platform and stay open
    return 0;
}
