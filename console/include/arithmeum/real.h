// SPDX-License-Identifier: MIT
// REAL: the six-byte floating-point number and its operations.
//
// Byte 0 is the exponent field e (0 means zero); bytes 1..5 hold the 39
// fraction bits f, least significant byte first, and the sign in the top bit
// of byte 5. The value is (-1)^s * (2^39 + f) * 2^(e - 168). Every operation
// rounds its exact result once to 40 significant bits, halves away from zero.
#pragma once
#include <cstdint>

#include "where.h"

struct REAL {
    uint8_t BYTES[6];
};

REAL INTTOREAL(int32_t n);
// Stop the program with 200 for a zero divisor, 205 on overflow; the
// location is the caller's statement.
REAL REALDIVIDE(REAL x, REAL y, WHERE where = WHERE(CONSOLE_UNIT));
REAL REALMULTIPLY(REAL x, REAL y, WHERE where = WHERE(CONSOLE_UNIT));
// x + y and x - y: stop with 205 beyond the largest REAL; below the
// smallest the result is zero.
REAL REALADD(REAL x, REAL y, WHERE where = WHERE(CONSOLE_UNIT));
REAL REALSUBTRACT(REAL x, REAL y, WHERE where = WHERE(CONSOLE_UNIT));
// Back to a 32-bit integer: toward zero, or to the nearest with halves
// away from zero; a result outside the 32-bit range stops with 207.
int32_t REALTRUNC(REAL x, WHERE where = WHERE(CONSOLE_UNIT));
int32_t REALROUND(REAL x, WHERE where = WHERE(CONSOLE_UNIT));
// -1, 0 or 1 as x is less than, equal to or greater than y.
int REALCOMPARE(REAL x, REAL y);

// The fixed-point text of r with `decimals` places (at most 52 bytes) into
// `text`; returns its length. WRITEFIXED writes it in a field.
uint16_t FIXEDTEXT(REAL r, int16_t decimals, uint8_t text[52]);
