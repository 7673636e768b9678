// SPDX-License-Identifier: MIT
// oddsquare's dialogue, as its line in programs.txt describes it.
#include "oddsquare.h"
#include <arithmeum/console.h>
#include <arithmeum/dialogue.h>
#include <texts.h>

static int16_t D;        // the accepted side length
static int16_t P[10][10]; // P[row][column], rows and columns 1..D
static int16_t I, J;     // current row (1 = top) and column (1 = leftmost)
static uint8_t X;        // the number being placed, 1..D*D
static bool TELOS;       // a side length has been accepted
static int32_t ANSWER;   // the value read, judged whole before it is kept

// Is X / D, as a REAL quotient, one of the whole numbers 1.0 to 8.0?
static bool WHOLEQUOTIENT()
{
    REAL QUOTIENT = REALDIVIDE(INTTOREAL(X), INTTOREAL(D));
    for (int32_t WHOLE = 1; WHOLE <= 8; ++WHOLE)
        if (REALCOMPARE(QUOTIENT, INTTOREAL(WHOLE)) == 0)
            return true;
    return false;
}

// From the middle row of the rightmost column: after a multiple of D the
// next number goes one cell left, otherwise one down and one right, with
// the bottom row wrapping to the top and the right column to the left.
static void BUILD()
{
    I = static_cast<int16_t>(D / 2 + 1);
    J = D;
    const int16_t LAST = static_cast<int16_t>(D * D);
    for (X = 1; X <= LAST; ++X) {
        P[I][J] = X;
        if (WHOLEQUOTIENT()) {
            --J;
        } else {
            ++I;
            ++J;
            if (I > D)
                I = static_cast<int16_t>(I - D);
            if (J > D)
                J = static_cast<int16_t>(J - D);
        }
    }
}

void ODDSQUARE()
{
    STARTUP();
    ENDLINE(OUTPUT); IOCHECK();
    LINE(TR("Welcome to Arithmeum !!!")); IOCHECK();
    LINE(TR("Tora tha sas ftiakso \"Magika Tetragona\" !!!")); IOCHECK();
    LINE(TR("Dustuxos mporo na ftiakso \"Magika Tetragona\"")); IOCHECK();
    LINE(TR("me mikos pleuras MONO monopsifio mono arithmo.")); IOCHECK();
    LINE(TR("(den eimai oute ego teleios !!!)")); IOCHECK();
    LINE(TR("To MONO pragma pou thelo apo esas einai to mikos tis pleuras")); IOCHECK();
    WRITETEXT(OUTPUT, TR("tou magikou tetragonou pou epithumeite, to opoio einai : ")); ENDSTATEMENT(OUTPUT); IOCHECK();

    do {
        ANSWER = READINT(INPUT); SKIPLINE(INPUT); IOCHECK();
        ENDLINE(OUTPUT); IOCHECK();
        // No number came: the input has ended, or stops at a byte 26 that
        // no read ever passes. Asking again would never get an answer.
        if (!TOKENFOUND())
            ENDPROGRAM(0);
        if (ANSWER < 10 && ANSWER > 0 && (ANSWER & 1) == 1) {
            D = static_cast<int16_t>(ANSWER);
            BUILD();
            TELOS = true;
        } else {
            LINE(TR("Prospatheis na me mperdepseis;")); IOCHECK();
            LINE(TR("Dose mou sosta dedomena gia na mi tsakothoume tora.")); IOCHECK();
            LINE(TR("Thelo MONOPSHFIO MONO ARITHMO.")); IOCHECK();
            LINE(TR("Den einai duskolo.")); IOCHECK();
            LINE(TR("De nomizo na theleis na sou po poioi einai")); IOCHECK();
            LINE(TR("oi monopsifioi monoi arithmoi !!!")); IOCHECK();
            ENDLINE(OUTPUT); IOCHECK();
            WRITETEXT(OUTPUT, TR("Mikos pleuras magikou tetragonou : ")); ENDSTATEMENT(OUTPUT); IOCHECK();
            TELOS = false;
        }
    } while (!TELOS);

    // TRANSLATORS: the side length stands between these two texts.
    WRITETEXT(OUTPUT, TR("To magiko tetragono pou mou zitises exei mikos pleuras ")); WRITEINT(OUTPUT, D); WRITETEXT(OUTPUT, TR(" kai einai auto :")); ENDLINE(OUTPUT); IOCHECK();
    for (I = 1; I <= D; ++I) {
        for (J = 1; J <= D; ++J) {
            WRITETEXT(OUTPUT, " ---"); ENDSTATEMENT(OUTPUT); IOCHECK();
        }
        ENDLINE(OUTPUT); IOCHECK();
        for (J = 1; J <= D; ++J) {
            WRITECHAR(OUTPUT, '|'); WRITEINT(OUTPUT, P[I][J], 2); WRITECHAR(OUTPUT, ' '); ENDSTATEMENT(OUTPUT); IOCHECK();
        }
        WRITECHAR(OUTPUT, '|'); ENDLINE(OUTPUT); IOCHECK();
    }
    for (J = 1; J <= D; ++J) {
        WRITETEXT(OUTPUT, " ---"); ENDSTATEMENT(OUTPUT); IOCHECK();
    }
    ENDLINE(OUTPUT); IOCHECK();
    LINE("Orvane, 5-1-2000"); IOCHECK();
    LINE(TR("Perase mia xilietia mexri na telioso to programma !!!!!!!!")); IOCHECK();
    ENDPROGRAM(0);
}
