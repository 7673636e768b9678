// SPDX-License-Identifier: MIT
// A shared library that divides: a division trap in it lies outside the
// image of the program that calls it.
#include <cstdint>

int32_t DIVIDEINLIBRARY(int32_t dividend, int32_t divisor)
{
    return dividend / divisor;
}
