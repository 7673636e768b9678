// SPDX-License-Identifier: MIT
// fractcalc's dialogue, as its line in programs.txt describes it.
#include "fractcalc.h"
#include <arithmeum/console.h>
#include <arithmeum/dialogue.h>
#include <answers.h>

// The numbers as READINT returned them: one outside 16 bits is kept whole,
// so that the cycle can refuse it instead of working with a cut value.
static int32_t A1, P1; // the first fraction
static int32_t A2, P2; // the second fraction
// The result, computed exactly; shown only when it fits in 16 bits.
static int64_t A, P;
static int64_t I, J; // the greatest-common-divisor loop
static uint8_t TEL;  // the operation symbol
static uint32_t EXIT; // the answer to the exit question

// One line of the stacked display: three numbers in five columns each.
static void FIELDS(int64_t first, int64_t second, int64_t third)
{
    WRITEINT(OUTPUT, static_cast<int32_t>(first), 5);
    WRITETEXT(OUTPUT, "   ");
    WRITEINT(OUTPUT, static_cast<int32_t>(second), 5);
    WRITETEXT(OUTPUT, "   ");
    WRITEINT(OUTPUT, static_cast<int32_t>(third), 5);
}

// The middle line of the display: the bars, the symbol and "=".
static void BARS(uint8_t symbol)
{
    WRITETEXT(OUTPUT, "----- ");
    WRITECHAR(OUTPUT, symbol);
    WRITETEXT(OUTPUT, " ----- = -----");
}

// Does the value fit in 16 bits? Operands and results must, to be shown.
static bool FITS16(int64_t value)
{
    return value >= -32768 && value <= 32767;
}

static int64_t MAGNITUDE(int64_t value)
{
    return value < 0 ? -value : value;
}

// The operation on the two fractions, reduced by the greatest common
// divisor; false when the data give no fraction that can be shown. Every
// operand fits in 16 bits before anything is multiplied, so no product or
// sum comes near the 64-bit limits.
static bool COMPUTE()
{
    if (!FITS16(A1) || !FITS16(P1) || !FITS16(A2) || !FITS16(P2))
        return false;
    if (P1 == 0 || P2 == 0)
        return false;
    switch (TEL) {
    case '+':
        A = int64_t{A1} * P2 + int64_t{P1} * A2;
        P = int64_t{P1} * P2;
        break;
    case '-':
        A = int64_t{A1} * P2 - int64_t{P1} * A2;
        P = int64_t{P1} * P2;
        break;
    case '*':
        A = int64_t{A1} * A2;
        P = int64_t{P1} * P2;
        break;
    case '/':
        A = int64_t{A1} * P2;
        P = int64_t{A2} * P1;
        break;
    default:
        return false;
    }
    if (P == 0) // a second numerator of 0 with "/"
        return false;
    I = MAGNITUDE(P);
    J = MAGNITUDE(A);
    while (I > 0 && J > 0) {
        if (I >= J)
            I = I % J;
        else
            J = J % I;
    }
    // I + J is the greatest common divisor, or |P| when A is 0: then the
    // result is 0 over 1 or 0 over -1. Signs stay where they were.
    A = A / (I + J);
    P = P / (I + J);
    return FITS16(A) && FITS16(P);
}

// The end of input at any read ends the cycles as an "x" would.
void FRACTCALC()
{
    STARTUP();
    LINE(TR("Arithmitikes prakseis me klasmata")); IOCHECK();
    // TRANSLATORS: as many hyphens as the title above has letters and blanks.
    LINE(TR("---------------------------------")); IOCHECK();
    do {
        // TRANSLATORS: the five prompts are padded with blanks so that their
        // colons stand in one column on the screen; count letters, not bytes.
        PROMPT(TR("Doste ton arithmiti tou protou klasmatos     : ")); IOCHECK();
        A1 = READINT(INPUT); SKIPLINE(INPUT); IOCHECK();
        if (NONUMBER())
            break;
        PROMPT(TR("Doste ton paronomasti tou protou klasmatos   : ")); IOCHECK();
        P1 = READINT(INPUT); SKIPLINE(INPUT); IOCHECK();
        if (NONUMBER())
            break;
        PROMPT(TR("Doste ton arithmiti tou deuterou klasmatos   : ")); IOCHECK();
        A2 = READINT(INPUT); SKIPLINE(INPUT); IOCHECK();
        if (NONUMBER())
            break;
        PROMPT(TR("Doste ton paronomasti tou deuterou klasmatos : ")); IOCHECK();
        P2 = READINT(INPUT); SKIPLINE(INPUT); IOCHECK();
        if (NONUMBER())
            break;
        PROMPT(TR("Doste to simbolo tis arithmitikis praksis    : ")); IOCHECK();
        TEL = READCHAR(INPUT); SKIPLINE(INPUT); IOCHECK();
        if (!CHARFOUND())
            break;
        ENDLINE(OUTPUT); IOCHECK();
        if (COMPUTE()) {
            FIELDS(A1, A2, A); ENDLINE(OUTPUT); IOCHECK();
            BARS(TEL); ENDLINE(OUTPUT); IOCHECK();
            FIELDS(P1, P2, P); ENDLINE(OUTPUT); IOCHECK();
        } else {
            LINE(TR("MH APODEKTA DEDOMENA - H PRAKSH DEN MPOREI NA GINEI")); IOCHECK();
        }
        ENDLINE(OUTPUT); IOCHECK();
        // TRANSLATORS: <x> and <enter> name the keys: write the language's own
        // x (context "key"); the next text continues this line.
        WRITETEXT(OUTPUT, TR("Gia eksodo apo to programma patiste <x>")); ENDSTATEMENT(OUTPUT); IOCHECK();
        LINE(TR(" kai meta <enter>.")); IOCHECK();
        // TRANSLATORS: the answer line's first character is read, so an
        // empty line is taken as the answer and a second one goes on.
        LINE(TR("An thelete na sinexisete patiste 2 fores <enter>.")); IOCHECK();
        EXIT = READCHARACTER(INPUT); SKIPLINE(INPUT); IOCHECK();
        if (!CHARFOUND())
            break;
    } while (!ISKEY(EXIT, 'x', LEAVEKEY())); // not its capital, as in the original
    ENDLINE(OUTPUT); IOCHECK();
    LINE("Orvane, 11-12-99."); IOCHECK();
    ENDLINE(OUTPUT); IOCHECK();
    LINE(TR("Elpiso na sas enthousiase to proto mou programma!!!")); IOCHECK();
    LINE(TR("Euxaristo pou to dokimasate!!!")); IOCHECK();
    LINE(TR("Na me ksanaprotimisete!!!")); IOCHECK();
    for (int n = 0; n < 3; ++n) {
        ENDLINE(OUTPUT); IOCHECK();
    }
    ENDPROGRAM(0);
}
