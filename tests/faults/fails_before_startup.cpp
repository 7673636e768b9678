// SPDX-License-Identifier: MIT
// A program whose first statement writes before STARTUP: OUTPUT is not open
// yet, so its check stops it with 105, reported on standard output.
#include <arithmeum/console.h>

int main()
{
    WRITETEXT(OUTPUT, "early");
    ENDLINE(OUTPUT);
    IOCHECK();
    ENDPROGRAM(0);
}
