// SPDX-License-Identifier: MIT
// mirrorword's dialogue, as its line in programs.txt describes it.
#include "mirrorword.h"
#include <arithmeum/console.h>
#include <answers.h>

static uint32_t S[21];       // S[1..L]: the characters of the current sequence
static int8_t L;             // 0 empty line, 1..20 a sequence, 21 too long
static int32_t PAL, MIPAL;   // sequences judged palindromic and not, over the run
static int16_t M, ISA, I;    // comparisons, equal ones among them, the current one
static uint32_t APANT;       // first character of the answer line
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
    // TRANSLATORS: the first two lines are one sentence: "This program checks
    // whether a sequence of at most 20 characters is a palindrome."
    WRITETEXT(OUTPUT, TR("Auto to programma elegxei an mia symboloakolouthia")); ENDLINE(OUTPUT); IOCHECK();
    WRITETEXT(OUTPUT, TR("TO POLY 20 XARAKTHRON einai palindromiki .")); ENDLINE(OUTPUT); IOCHECK();

    do {
        WRITETEXT(OUTPUT, TR("Dose mia symboloakolouthia : ")); ENDSTATEMENT(OUTPUT); IOCHECK();

        // Up to 20 characters of the line into S; a 21st only makes L 21.
        // A Greek letter typed on a UTF-8 terminal is one character.
        L = 0;
        for (;;) {
            LINEENDNEXT = ATLINEEND(INPUT); IOCHECK();
            if (LINEENDNEXT || L > 20)
                break;
            ++L;
            if (L > 20) {
                WRITETEXT(OUTPUT, TR("TO POLY 20 XARAKTHRON !!")); ENDLINE(OUTPUT); IOCHECK();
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
            WRITETEXT(OUTPUT, TR("Midenikou mikous symboloakolouthia ??")); ENDLINE(OUTPUT); IOCHECK();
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
                WRITETEXT(OUTPUT, TR("H symboloakolouthia einai palindromiki .")); ENDLINE(OUTPUT); IOCHECK();
            } else {
                MIPAL = PLUSONE(MIPAL);
                WRITETEXT(OUTPUT, TR("H symboloakolouthia DEN einai palindromiki .")); ENDLINE(OUTPUT); IOCHECK();
            }
        }

        // TRANSLATORS: y and n name the keys: write the language's own (context "key").
        WRITETEXT(OUTPUT, TR("Alli symboloakolouthia ? (y/n) : ")); ENDSTATEMENT(OUTPUT); IOCHECK();
        APANT = READCHARACTER(INPUT); SKIPLINE(INPUT); IOCHECK();
        // No answer came, the input has ended: that ends the cycles as "n" does.
        if (!CHARFOUND()) {
            ENDOFDIALOGUE();
            break;
        }
    } while (!ISKEY(APANT, 'n', NOKEY()) && !ISKEY(APANT, 'N', CAPITALNOKEY()));

    if (JUDGED() == 0) {
        WRITETEXT(OUTPUT, TR("De dothike symboloakolouthia !")); ENDLINE(OUTPUT); IOCHECK();
    } else {
        // The percentage of palindromes among the judged sequences, with the language's decimal mark.
        WRITEDECIMAL(OUTPUT, REALMULTIPLY(REALDIVIDE(INTTOREAL(PAL), INTTOREAL(JUDGED())), INTTOREAL(100)), 5, 2);
        // TRANSLATORS: follows the percentage, such as "50.00".
        // xgettext:no-c-format
        WRITETEXT(OUTPUT, TR(" % ton symboloakolouthion pou eisixthisan einai palindromikes ."));
        ENDLINE(OUTPUT); IOCHECK();
    }
    ENDLINE(OUTPUT); IOCHECK();
    WRITETEXT(OUTPUT, "Orvane, 25-2-2000."); ENDLINE(OUTPUT); IOCHECK();
    WRITETEXT(OUTPUT, TR("Allo ena fantastiko programma!!! (psonio!!!!!)")); ENDLINE(OUTPUT); IOCHECK();
    ENDPROGRAM(0);
}
