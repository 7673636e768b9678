// SPDX-License-Identifier: MIT
// A program that leaves main without ENDPROGRAM, with most of its output
// still held in OUTPUT and, after a bad number, a failure still pending.
#include <arithmeum/console.h>

static int32_t N;

int main()
{
    STARTUP();
    for (int i = 0; i < 20; ++i)
        WRITETEXT(OUTPUT, "0123456789"); // 200 bytes: one block out, the rest held
    ENDLINE(OUTPUT); IOCHECK();
    N = READINT(INPUT); SKIPLINE(INPUT); // no IOCHECK: a failure stays pending
    WRITEINT(OUTPUT, N); ENDLINE(OUTPUT);
    return 3; // the status is ENDPROGRAM(0)'s, not this
}
