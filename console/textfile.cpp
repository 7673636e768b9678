// SPDX-License-Identifier: MIT
// The layer's process-wide state: the pending I/O result, the exit code, the
// error location and the two console file records; the records' binding to
// the standard streams, and their closing by their own operations, so that
// the end sequence needs nothing of the reading and writing above it.
#include <arithmeum/console.h>
#include "layer.h"

int16_t INOUTRES;
int16_t EXITCODE;
LOCATION ERRORADDR;

// Any non-zero result of an operation replaces the pending result.
void KEEPRESULT(uint16_t result)
{
    if (result != 0)
        INOUTRES = static_cast<int16_t>(result);
}

// Closed, and bound to their streams, from the start: before STARTUP an
// operation finds its file not open, and a report goes to standard output.
TEXT INPUT = {STANDARDINPUT, MODECLOSED, TEXTCAPACITY, 0, 0, nullptr, nullptr, nullptr, nullptr, "", {}};
TEXT OUTPUT = {STANDARDOUTPUT, MODECLOSED, TEXTCAPACITY, 0, 0, nullptr, nullptr, nullptr, nullptr, "", {}};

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

// Bytes still in the buffer are dropped; nothing more is read.
void CLOSEFORREADING(TEXT& file)
{
    if (file.MODE != MODEINPUT)
        return;
    KEEPRESULT(file.CLOSEOP(file));
    file.MODE = MODECLOSED;
}

// The write-out runs whatever INOUTRES holds: every byte held goes out.
void CLOSEFORWRITING(TEXT& file)
{
    if (file.MODE != MODEOUTPUT)
        return;
    KEEPRESULT(file.TRANSFEROP(file));
    KEEPRESULT(file.CLOSEOP(file));
    file.MODE = MODECLOSED;
}
