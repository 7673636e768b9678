// SPDX-License-Identifier: MIT
// doubler: greets, reads a whole number, answers with its double and asks
// whether to go on; a program of its own on the Arithmeum console library.
#include <console.h>
#include <dialogue.h>

static int16_t N;      // the number read: the low 16 bits of READINT's value
static uint8_t ANSWER; // first character of the answer line

int main()
{
    STARTUP();
    LINE("Geia sou! Dose mou akeraious kai tha sou po to diplasio tous."); IOCHECK();
    do {
        PROMPT("Dose enan akeraio : "); IOCHECK();
        N = static_cast<int16_t>(READINT(INPUT)); SKIPLINE(INPUT); IOCHECK();
        // 16-bit arithmetic: the double keeps its low 16 bits.
        WRITETEXT(OUTPUT, "To diplasio tou "); WRITEINT(OUTPUT, N); WRITETEXT(OUTPUT, " einai ");
        WRITEINT(OUTPUT, static_cast<int16_t>(2 * N)); WRITECHAR(OUTPUT, '.'); ENDLINE(OUTPUT); IOCHECK();
        PROMPT("Allos arithmos ? (y/n) : "); IOCHECK();
        ANSWER = READCHAR(INPUT); SKIPLINE(INPUT); IOCHECK();
    } while (ANSWER == 'y' || ANSWER == 'Y'); // the end of input reads as 26: no
    LINE("Antio!"); IOCHECK();
    ENDPROGRAM(0);
}
