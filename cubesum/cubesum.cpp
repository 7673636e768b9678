// SPDX-License-Identifier: MIT
// cubesum's run, as its line in programs.txt describes it.
#include "cubesum.h"
#include <arithmeum/console.h>
#include <arithmeum/dialogue.h>
#include <texts.h>

// Prints an introduction, tabulates the cubes of the digits, then tries every three-digit number
// digit by digit and writes those equal to the sum of their digits' cubes. The table must be
// filled before the search reads it.
static int16_t P[10]; // P[k] = k*k*k
static uint8_t A, B, C, I;
static int16_t X;

void CUBESUM()
{
    STARTUP();
    for (int n = 0; n < 3; ++n) {
        ENDLINE(OUTPUT); IOCHECK();
    }
    // The first TR text that has a catalog entry settles the language; later ones reuse that
    // choice.
    LINE(TR("Kalos irthate ston kosmo ton mathimatikon.")); IOCHECK();
    LINE(TR("Se auton ton kosmo simbainoun <<perierga>> pragmata,")); IOCHECK();
    LINE(TR("opos gia paradeigma oti iparxoun tripsifioi arithmoi pou einai isoi me")); IOCHECK();
    LINE(TR("to athroisma ton kubon ton psifion tous.")); IOCHECK();
    LINE(TR("Auto to programma den kanei tipota allo,")); IOCHECK();
    LINE(TR("ektos apo to na briskei autous tous arithmous me ti sigkekrimeni idiotita.")); IOCHECK();
    LINE(TR("Etsi, loipon, exoume:")); IOCHECK();
    ENDLINE(OUTPUT); IOCHECK();

    // The largest cube, 729, fits in 16 bits.
    for (I = 0; I <= 9; ++I)
        P[I] = static_cast<int16_t>(I * I * I);

    // A starts at 1 to keep three digits, so candidates run from 100 to 999 in ascending order,
    // once each.
    for (A = 1; A <= 9; ++A)
        for (B = 0; B <= 9; ++B)
            for (C = 0; C <= 9; ++C) {
                X = static_cast<int16_t>(100 * A + 10 * B + C);
                // For 153: 1 + 125 + 27 = 153, so it is written; 154 gives 190 and is passed over.
                if (P[A] + P[B] + P[C] == X) {
                    // TRANSLATORS: the number found stands between these two texts.
                    WRITETEXT(OUTPUT, TR("To "));
                    WRITEINT(OUTPUT, X);
                    WRITETEXT(OUTPUT, TR(" ikanopoiei ti sinthiki tou programmatos."));
                    ENDLINE(OUTPUT); IOCHECK();
                }
            }

    ENDLINE(OUTPUT); IOCHECK();
    LINE(TR("Ofeilo na omologiso oti to proto mou programma itan pio diskolo!!!")); IOCHECK();
    ENDLINE(OUTPUT); IOCHECK();
    // Without TR, this line reads the same in every language.
    LINE("Orvane, 11-12-99."); IOCHECK();
    ENDLINE(OUTPUT); IOCHECK();
    LINE(TR("See you soon me kati pio diskolo!!!")); IOCHECK();
    for (int n = 0; n < 3; ++n) {
        ENDLINE(OUTPUT); IOCHECK();
    }
    ENDPROGRAM(0);
}
