// SPDX-License-Identifier: MIT
// Checked 16-bit division: the cases the processor would trap on stop the
// program with code 200 at the dividing statement.
#include <arithmeum/console.h>

static void CHECKDIVISION(int16_t a, int16_t b, const WHERE& where)
{
    if (b == 0 || (a == -32768 && b == -1))
        ERRORSTOP(200, where);
}

int16_t INTDIV(int16_t a, int16_t b, WHERE where)
{
    CHECKDIVISION(a, b, where);
    return static_cast<int16_t>(a / b);
}

int16_t INTMOD(int16_t a, int16_t b, WHERE where)
{
    CHECKDIVISION(a, b, where);
    return static_cast<int16_t>(a % b);
}
