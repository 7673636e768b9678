// SPDX-License-Identifier: MIT
// The fixed-point text of a REAL: twelve truncated digits scaled with the
// REAL operations themselves, rounded to the decimals, then spelled out.
#include <cstdint>

#include <arithmeum/real.h>
#include "realformat.h"

namespace {

constexpr int DIGITCOUNT = 12;
constexpr int MOSTDECIMALS = 11;
constexpr int FRACTIONBITS = 44;
constexpr uint64_t FRACTIONMASK = (uint64_t{1} << FRACTIONBITS) - 1;

struct DIGITS {
    uint8_t D[DIGITCOUNT];
    int E; // |r| is about D0.D1...D11 * 10^E
    // Past D11 every digit is 0.
    uint8_t at(int i) const { return i < DIGITCOUNT ? D[i] : 0; }
};

// a (1 <= a < 10) as a fixed-point number with 44 fraction bits: its 40-bit
// significand moved into place, which is exact.
uint64_t FIXEDPOINT(REAL a)
{
    UNPACKED u = UNPACK(a);
    return u.SIGNIFICAND << (u.EXPONENT - EXPONENTBIAS + FRACTIONBITS);
}

DIGITS TWELVEDIGITS(REAL r)
{
    DIGITS digits{};
    if (ISZERO(r))
        return digits;
    UNPACKED u = UNPACK(r);
    int b = u.EXPONENT - EXPONENTBIAS + SIGNIFICANDBITS; // 2^(b-1) <= |r| < 2^b
    // 77/256 is just below log10(2); >> on a negative value floors.
    int e10 = (77 * b + 5) >> 8;
    if (e10 == -39)
        e10 = -38;
    REAL a = PACK(false, u.EXPONENT, u.SIGNIFICAND); // |r|
    if (e10 > 0)
        a = REALDIVIDE(a, POWEROFTEN(e10));
    else
        a = REALMULTIPLY(a, POWEROFTEN(-e10));
    if (REALCOMPARE(a, INTTOREAL(1)) < 0) {
        a = REALTIMESTEN(a);
        --e10;
    }
    uint64_t rest = FIXEDPOINT(a);
    for (uint8_t& digit : digits.D) {
        digit = static_cast<uint8_t>(rest >> FRACTIONBITS);
        rest = (rest & FRACTIONMASK) * 10;
    }
    digits.E = e10;
    return digits;
}

// Round at decimal place `decimals` (ties up); at most eleven significant
// digits survive.
void ROUNDTODECIMALS(DIGITS& digits, int decimals)
{
    int kept = decimals + digits.E + 1; // digits before decimal place d + 1
    if (kept < 0) {
        for (uint8_t& digit : digits.D)
            digit = 0;
        return;
    }
    if (kept > MOSTDECIMALS)
        kept = MOSTDECIMALS;
    bool up = digits.D[kept] >= 5;
    for (int i = kept; i < DIGITCOUNT; ++i)
        digits.D[i] = 0;
    if (!up)
        return;
    int i = kept - 1;
    while (i >= 0 && digits.D[i] == 9)
        digits.D[i--] = 0;
    if (i >= 0) {
        ++digits.D[i];
    } else {
        digits.D[0] = 1; // the carry ran past D0: the string is now "1"
        ++digits.E;
    }
}

} // namespace

uint16_t FIXEDTEXT(REAL r, int16_t decimals, uint8_t text[52])
{
    // Negative decimals ask for the exponent form, which no caller uses; they
    // are written as 0 decimals.
    int d = decimals < 0 ? 0 : decimals > MOSTDECIMALS ? MOSTDECIMALS : decimals;
    DIGITS digits = TWELVEDIGITS(r);
    ROUNDTODECIMALS(digits, d);
    uint16_t length = 0;
    if (ISNEGATIVE(r))
        text[length++] = '-';
    if (digits.E < 0) {
        text[length++] = '0';
    } else {
        for (int i = 0; i <= digits.E; ++i)
            text[length++] = static_cast<uint8_t>('0' + digits.at(i));
    }
    if (d > 0) {
        text[length++] = '.';
        for (int j = 1; j <= d; ++j) {
            int i = digits.E + j;
            text[length++] = static_cast<uint8_t>('0' + (i >= 0 ? digits.at(i) : 0));
        }
    }
    return length;
}
