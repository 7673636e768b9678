// SPDX-License-Identifier: MIT
#include "fractcalc.h"

int main()
{
    FRACTCALC();
}
