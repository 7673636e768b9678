// SPDX-License-Identifier: MIT
#include "mirrorword.h"

int main()
{
    MIRRORWORD();
}
