// SPDX-License-Identifier: MIT
#include "digisort.h"

int main()
{
    DIGISORT();
}
