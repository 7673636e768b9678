// SPDX-License-Identifier: MIT
// The fractcalc program: its main routine is the whole of it.
#include "fractcalc.h"

int main()
{
    FRACTCALC();
}
