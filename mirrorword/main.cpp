// SPDX-License-Identifier: MIT
// The mirrorword program: its main routine is the whole of it.
#include "mirrorword.h"

int main()
{
    MIRRORWORD();
}
