// SPDX-License-Identifier: MIT
// doubler: greets, reads a whole number, answers with its double and asks
// whether to go on; a program of its own on the Arithmeum console library.
#include <arithmeum/console.h>
#include <arithmeum/dialogue.h>

static int32_t N;      // the number read, as READINT gives it
static uint8_t ANSWER; // first character of the answer line

int main()
{
    STARTUP();
    LINE("Geia sou! Dose mou akeraious kai tha sou po to diplasio tous."); IOCHECK();
    do {
        PROMPT("Dose enan akeraio : "); IOCHECK();
        N = READINT(INPUT); SKIPLINE(INPUT); IOCHECK();
        WRITETEXT(OUTPUT, "To diplasio tou "); WRITEINT(OUTPUT, N);
        // A double that does not fit in 32 bits is refused, never wrapped.
        if (N >= INT32_MIN / 2 && N <= INT32_MAX / 2) {
            WRITETEXT(OUTPUT, " einai "); WRITEINT(OUTPUT, 2 * N); WRITECHAR(OUTPUT, '.');
        } else {
            WRITETEXT(OUTPUT, " den xoraei se 32 bits.");
        }
        ENDLINE(OUTPUT); IOCHECK();
        PROMPT("Allos arithmos ? (y/n) : "); IOCHECK();
        ANSWER = READCHAR(INPUT); SKIPLINE(INPUT); IOCHECK();
    } while (ANSWER == 'y' || ANSWER == 'Y'); // the end of input reads as 26: no
    LINE("Antio!"); IOCHECK();
    ENDPROGRAM(0);
}
