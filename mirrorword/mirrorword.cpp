// SPDX-License-Identifier: MIT
// mirrorword's dialogue, as its line in programs.txt describes it.
#include "mirrorword.h"
#include <arithmeum/console.h>

// The stems the dialogue's words are written from, each followed by its ending.
constexpr std::string_view SYMBOLOAKOLOUTHI = "symboloakolouthi"; // a, on
constexpr std::string_view PALINDROMIK = "palindromik";           // i, es

static uint32_t S[21];       // S[1..L]: the characters of the current sequence
static int8_t L;             // 0 empty line, 1..20 a sequence, 21 too long
static int32_t PAL, MIPAL;   // sequences judged palindromic and not, over the run
static int16_t M, ISA, I;    // comparisons, equal ones among them, the current one
static uint8_t APANT;        // first character of the answer line
static bool LINEENDNEXT;     // the last line-end test

// The counters go up by 32-bit additions that wrap instead of overflowing.
static int32_t PLUSONE(int32_t count)
{
    return static_cast<int32_t>(static_cast<uint32_t>(count) + 1u);
}

static int32_t JUDGED()
{
    return static_cast<int32_t>(static_cast<uint32_t>(PAL) + static_cast<uint32_t>(MIPAL));
}

// Leaving at the end of input, no typed line end has closed the prompt's
// line: the result starts on a line of its own, as an answer's would.
static void ENDOFDIALOGUE()
{
    ENDLINE(OUTPUT); IOCHECK();
}

void MIRRORWORD()
{
    STARTUP();
    PAL = 0;
    MIPAL = 0;
    WRITETEXT(OUTPUT, "Auto to programma elegxei an mia "); WRITETEXT(OUTPUT, SYMBOLOAKOLOUTHI); WRITECHAR(OUTPUT, 'a'); ENDLINE(OUTPUT); IOCHECK();
    WRITETEXT(OUTPUT, "TO POLY 20 XARAKTHRON einai "); WRITETEXT(OUTPUT, PALINDROMIK); WRITETEXT(OUTPUT, "i ."); ENDLINE(OUTPUT); IOCHECK();

    do {
        WRITETEXT(OUTPUT, "Dose mia "); WRITETEXT(OUTPUT, SYMBOLOAKOLOUTHI); WRITETEXT(OUTPUT, "a : "); ENDSTATEMENT(OUTPUT); IOCHECK();

        // Up to 20 characters of the line into S; a 21st only makes L 21.
        // A Greek letter typed on a UTF-8 terminal is one character.
        L = 0;
        for (;;) {
            LINEENDNEXT = ATLINEEND(INPUT); IOCHECK();
            if (LINEENDNEXT || L > 20)
                break;
            ++L;
            if (L > 20) {
                WRITETEXT(OUTPUT, "TO POLY 20 XARAKTHRON !!"); ENDLINE(OUTPUT); IOCHECK();
            } else {
                S[L] = READCHARACTER(INPUT); ENDSTATEMENT(INPUT); IOCHECK();
            }
        }
        // The input has ended and no line came: the dialogue is over.
        if (L == 0 && INPUTENDED()) {
            ENDOFDIALOGUE();
            break;
        }
        SKIPLINE(INPUT); IOCHECK();

        if (L == 0) {
            WRITETEXT(OUTPUT, "Midenikou mikous "); WRITETEXT(OUTPUT, SYMBOLOAKOLOUTHI); WRITETEXT(OUTPUT, "a ??"); ENDLINE(OUTPUT); IOCHECK();
        }
        if (L >= 1 && L <= 20) {
            // One comparison more than there are mirror pairs: the middle
            // character, or the two middle ones, are compared once more.
            M = static_cast<int16_t>(L / 2 + 1);
            ISA = 0;
            for (I = 1; I <= M; ++I)
                if (S[L - I + 1] == S[I])
                    ++ISA;
            if (ISA == M) {
                PAL = PLUSONE(PAL);
                WRITETEXT(OUTPUT, "H "); WRITETEXT(OUTPUT, SYMBOLOAKOLOUTHI); WRITETEXT(OUTPUT, "a einai "); WRITETEXT(OUTPUT, PALINDROMIK); WRITETEXT(OUTPUT, "i ."); ENDLINE(OUTPUT); IOCHECK();
            } else {
                MIPAL = PLUSONE(MIPAL);
                WRITETEXT(OUTPUT, "H "); WRITETEXT(OUTPUT, SYMBOLOAKOLOUTHI); WRITETEXT(OUTPUT, "a DEN einai "); WRITETEXT(OUTPUT, PALINDROMIK); WRITETEXT(OUTPUT, "i ."); ENDLINE(OUTPUT); IOCHECK();
            }
        }

        WRITETEXT(OUTPUT, "Alli "); WRITETEXT(OUTPUT, SYMBOLOAKOLOUTHI); WRITETEXT(OUTPUT, "a ? (y/n) : "); ENDSTATEMENT(OUTPUT); IOCHECK();
        APANT = READCHAR(INPUT); SKIPLINE(INPUT); IOCHECK();
        // No answer came, the input has ended: that ends the cycles as "n" does.
        if (!CHARFOUND()) {
            ENDOFDIALOGUE();
            break;
        }
    } while (APANT != 'n' && APANT != 'N');

    if (JUDGED() == 0) {
        WRITETEXT(OUTPUT, "De dothike "); WRITETEXT(OUTPUT, SYMBOLOAKOLOUTHI); WRITETEXT(OUTPUT, "a !"); ENDLINE(OUTPUT); IOCHECK();
    } else {
        // The percentage of palindromes among the judged sequences.
        WRITEFIXED(OUTPUT, REALMULTIPLY(REALDIVIDE(INTTOREAL(PAL), INTTOREAL(JUDGED())), INTTOREAL(100)), 5, 2);
        WRITETEXT(OUTPUT, " % "); WRITETEXT(OUTPUT, "ton "); WRITETEXT(OUTPUT, SYMBOLOAKOLOUTHI);
        WRITETEXT(OUTPUT, "on pou eisixthisan einai "); WRITETEXT(OUTPUT, PALINDROMIK); WRITETEXT(OUTPUT, "es .");
        ENDLINE(OUTPUT); IOCHECK();
    }
    ENDLINE(OUTPUT); IOCHECK();
    WRITETEXT(OUTPUT, "Orvane, 25-2-2000."); ENDLINE(OUTPUT); IOCHECK();
    WRITETEXT(OUTPUT, "Allo ena fantastiko programma!!! (psonio!!!!!)"); ENDLINE(OUTPUT); IOCHECK();
    ENDPROGRAM(0);
}
