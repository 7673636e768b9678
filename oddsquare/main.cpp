// SPDX-License-Identifier: MIT
// The oddsquare program: its main routine is the whole of it.
#include "oddsquare.h"

int main()
{
    ODDSQUARE();
}
