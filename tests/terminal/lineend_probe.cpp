// SPDX-License-Identifier: MIT
// A reading program for the terminal check: the code of every character it
// reads, one per line, until the input has ended; then a SKIPLINE, which
// must not wait for another line, and a last line.
#include <arithmeum/console.h>

static uint8_t CH;

static void LINEENDPROBE()
{
    STARTUP();
    WRITETEXT(OUTPUT, "ready");
    ENDLINE(OUTPUT);
    IOCHECK();
    for (;;) {
        CH = READCHAR(INPUT);
        ENDSTATEMENT(INPUT);
        IOCHECK();
        if (INPUTENDED())
            break;
        WRITEINT(OUTPUT, CH);
        ENDLINE(OUTPUT);
        IOCHECK();
    }
    WRITETEXT(OUTPUT, "ended ");
    WRITEINT(OUTPUT, CH);
    ENDLINE(OUTPUT);
    IOCHECK();
    SKIPLINE(INPUT);
    IOCHECK();
    WRITETEXT(OUTPUT, "skipped");
    ENDLINE(OUTPUT);
    IOCHECK();
    ENDPROGRAM(0);
}

int main()
{
    LINEENDPROBE();
}
