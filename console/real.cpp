// SPDX-License-Identifier: MIT
// REAL arithmetic. Each operation unpacks its operands into sign, exponent
// field and 40-bit significand, forms the exact result in wide integers and
// ends in R40, the one place that rounds, packs and catches the range.
#include <arithmeum/real.h>
#include <arithmeum/stop.h>

#include <bit>

#include "realformat.h"

namespace {

constexpr uint64_t SIGNIFICANDLIMIT = uint64_t{1} << SIGNIFICANDBITS;
constexpr int32_t LARGESTEXPONENT = 255;

constexpr REAL ZERO{};

int BITLENGTH(WIDE v)
{
    uint64_t high = static_cast<uint64_t>(v >> 64);
    if (high != 0)
        return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<uint64_t>(v));
}

// T[k] is the REAL nearest to 10^(4k), as {e, f}. Up to 10^16 they are
// exact; 10^20, 10^32 and 10^36 are rounded down, 10^24 and 10^28 up.
struct TABLEENTRY {
    uint8_t EXPONENT;
    uint64_t FRACTION;
};
constexpr TABLEENTRY POWERSOFTENTHOUSAND[10] = {
    {129, 0x0000000000}, {142, 0x1C40000000}, {155, 0x3EBC200000}, {168, 0x68D4A51000},
    {182, 0x0E1BC9BF04}, {195, 0x2D78EBC5AC}, {208, 0x53C21BCECD}, {222, 0x013F3978F9},
    {235, 0x1DC5ADA82B}, {248, 0x4097CE7BC9},
};

} // namespace

// R40: the result nearest to value * 2^scale (value > 0) with
// a 40-bit significand, halves away from zero, then the sign. Since halves
// always go up, only the bit after the 40th significant one decides: `value`
// must hold every bit down to that one, and may have lost the bits below.
REAL R40(bool negative, WIDE value, int32_t scale, const WHERE& where)
{
    int drop = BITLENGTH(value) - SIGNIFICANDBITS;
    uint64_t significand;
    if (drop <= 0) {
        significand = static_cast<uint64_t>(value) << -drop;
    } else {
        significand = static_cast<uint64_t>(value >> drop);
        bool roundbit = ((value >> (drop - 1)) & 1) != 0;
        if (roundbit && ++significand == SIGNIFICANDLIMIT) {
            significand = HIDDENBIT;
            ++drop;
        }
    }
    int32_t exponent = EXPONENTBIAS + scale + drop;
    if (exponent > LARGESTEXPONENT)
        ERRORSTOP(205, where);
    if (exponent < 1)
        return ZERO;
    return PACK(negative, exponent, significand);
}

REAL INTTOREAL(int32_t n)
{
    if (n == 0)
        return ZERO;
    uint32_t magnitude = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    return R40(n < 0, magnitude, 0, WHERE(CONSOLE_UNIT)); // exact: never out of range
}

REAL REALDIVIDE(REAL x, REAL y, WHERE where)
{
    if (ISZERO(y))
        ERRORSTOP(200, where);
    if (ISZERO(x))
        return ZERO;
    UNPACKED a = UNPACK(x);
    UNPACKED b = UNPACK(y);
    // The significand quotient lies between 1/2 and 2; 41 bits after the
    // point give R40 the bit after the 40th significant one in every case.
    // Long division in two 64-bit steps of 23 and 18 bits: each dividend
    // stays below 2^63.
    uint64_t high = (a.SIGNIFICAND << 23) / b.SIGNIFICAND;
    uint64_t remainder = (a.SIGNIFICAND << 23) % b.SIGNIFICAND;
    uint64_t low = (remainder << 18) / b.SIGNIFICAND;
    return R40(a.NEGATIVE != b.NEGATIVE, high << 18 | low, a.EXPONENT - b.EXPONENT - 41, where);
}

REAL REALMULTIPLY(REAL x, REAL y, WHERE where)
{
    if (ISZERO(x) || ISZERO(y))
        return ZERO;
    UNPACKED a = UNPACK(x);
    UNPACKED b = UNPACK(y);
    WIDE product = static_cast<WIDE>(a.SIGNIFICAND) * b.SIGNIFICAND;
    return R40(a.NEGATIVE != b.NEGATIVE, product,
               a.EXPONENT - EXPONENTBIAS + b.EXPONENT - EXPONENTBIAS, where);
}

int REALCOMPARE(REAL x, REAL y)
{
    bool xnegative = ISNEGATIVE(x);
    bool ynegative = ISNEGATIVE(y);
    if (xnegative != ynegative)
        return xnegative ? -1 : 1;
    uint64_t xmagnitude = MAGNITUDE(x);
    uint64_t ymagnitude = MAGNITUDE(y);
    int order = xmagnitude < ymagnitude ? -1 : xmagnitude > ymagnitude ? 1 : 0;
    return xnegative ? -order : order;
}

REAL REALTIMESTEN(REAL x)
{
    if (ISZERO(x))
        return ZERO;
    // Only WRITEFIXED's scaling calls it, and never beyond 10^38.
    UNPACKED a = UNPACK(x);
    return R40(false, static_cast<WIDE>(a.SIGNIFICAND) * 10, a.EXPONENT - EXPONENTBIAS,
               WHERE(CONSOLE_UNIT));
}

REAL POWEROFTEN(int n)
{
    // Only 0..38 are ever asked for; anything else is held to that range.
    n = n < 0 ? 0 : n > 38 ? 38 : n;
    const TABLEENTRY& entry = POWERSOFTENTHOUSAND[n / 4];
    REAL power = PACK(false, entry.EXPONENT, HIDDENBIT | entry.FRACTION);
    for (int step = 0; step < n % 4; ++step)
        power = REALTIMESTEN(power);
    return power;
}
