// SPDX-License-Identifier: MIT
// The digisort program: its main routine is the whole of it.
#include "digisort.h"

int main()
{
    DIGISORT();
}
