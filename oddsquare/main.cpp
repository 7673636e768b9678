// SPDX-License-Identifier: MIT
#include "oddsquare.h"

int main()
{
    ODDSQUARE();
}
