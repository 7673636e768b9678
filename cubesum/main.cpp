// SPDX-License-Identifier: MIT
#include "cubesum.h"

int main()
{
    CUBESUM();
}
