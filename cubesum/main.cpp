// SPDX-License-Identifier: MIT
// The cubesum program: its main routine is the whole of it.
#include "cubesum.h"

int main()
{
    CUBESUM();
}
