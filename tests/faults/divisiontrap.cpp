// SPDX-License-Identifier: MIT
// A program that divides by zero in the processor: the division trap must
// stop it with code 200 after the text it wrote, as fractcalc would be.
#include <cstdint>

#include <arithmeum/console.h>

volatile int32_t DIVISOR = 0; // volatile: the compiler cannot see the zero coming
volatile int32_t QUOTIENT;

int main()
{
    STARTUP();
    WRITETEXT(OUTPUT, "before the division");
    ENDLINE(OUTPUT);
    IOCHECK();
    QUOTIENT = 7 / DIVISOR;
    WRITETEXT(OUTPUT, "after the division");
    ENDLINE(OUTPUT);
    IOCHECK();
    ENDPROGRAM(0);
}
