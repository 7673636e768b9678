// SPDX-License-Identifier: MIT
// REAL addition and subtraction, and the way back to a 32-bit integer: the
// operations for programs of their own, beside those the programs here use.
#include <cstdint>

#include "real.h"
#include "realformat.h"
#include "stop.h"

namespace {

// The largest magnitude of a 32-bit integer: 2^31 - 1 above zero, 2^31 below.
constexpr uint64_t INTLIMIT = uint64_t{1} << 31;

// The larger operand's significand sits this far up in the wide sum: when
// the fields are at most this far apart the smaller operand keeps every bit.
// Further apart it is below 2^39 of these units, nearer to the larger one
// than any halfway point of the result, so the bits it loses then decide
// nothing.
constexpr int HEADROOM = 64;

REAL NEGATED(REAL x)
{
    if (!ISZERO(x))
        x.BYTES[5] ^= SIGNBIT;
    return x;
}

// |x| as a whole part and the bits below the point, |x| = m * 2^-shift.
struct SPLIT {
    uint64_t SIGNIFICAND;
    int SHIFT; // 1..; 0 and below mean |x| >= 2^39, beyond every 32-bit integer
};

SPLIT SPLITOF(REAL x)
{
    UNPACKED u = UNPACK(x);
    return {u.SIGNIFICAND, EXPONENTBIAS - u.EXPONENT};
}

// The integer of magnitude `magnitude` and the sign, or the stop with 207.
int32_t FITTED(bool negative, uint64_t magnitude, const WHERE& where)
{
    if (magnitude > (negative ? INTLIMIT : INTLIMIT - 1))
        ERRORSTOP(207, where);
    return negative ? static_cast<int32_t>(0 - magnitude) : static_cast<int32_t>(magnitude);
}

} // namespace

REAL REALADD(REAL x, REAL y, WHERE where)
{
    if (MAGNITUDE(x) < MAGNITUDE(y)) {
        REAL larger = y;
        y = x;
        x = larger;
    }
    if (ISZERO(y))
        return x;
    UNPACKED a = UNPACK(x);
    UNPACKED b = UNPACK(y);
    WIDE larger = static_cast<WIDE>(a.SIGNIFICAND) << HEADROOM;
    int apart = a.EXPONENT - b.EXPONENT; // 0..254
    // The smaller operand in the larger one's units.
    WIDE smaller;
    if (apart <= HEADROOM)
        smaller = static_cast<WIDE>(b.SIGNIFICAND) << (HEADROOM - apart);
    else
        smaller = apart - HEADROOM < 64 ? b.SIGNIFICAND >> (apart - HEADROOM) : 0;
    bool subtract = a.NEGATIVE != b.NEGATIVE;
    WIDE exact = subtract ? larger - smaller : larger + smaller;
    if (exact == 0)
        return REAL{}; // x - x is zero, never a negative zero
    return R40(a.NEGATIVE, exact, a.EXPONENT - EXPONENTBIAS - HEADROOM, where);
}

REAL REALSUBTRACT(REAL x, REAL y, WHERE where)
{
    return REALADD(x, NEGATED(y), where);
}

int32_t REALTRUNC(REAL x, WHERE where)
{
    if (ISZERO(x))
        return 0;
    SPLIT s = SPLITOF(x);
    if (s.SHIFT <= 0)
        ERRORSTOP(207, where);
    uint64_t whole = s.SHIFT < 64 ? s.SIGNIFICAND >> s.SHIFT : 0;
    return FITTED(ISNEGATIVE(x), whole, where);
}

int32_t REALROUND(REAL x, WHERE where)
{
    if (ISZERO(x))
        return 0;
    SPLIT s = SPLITOF(x);
    if (s.SHIFT <= 0)
        ERRORSTOP(207, where);
    // Adding one half and cutting off rounds halves away from zero, as the
    // sign is applied after; below 2^-24 nothing reaches one half.
    uint64_t whole = s.SHIFT < 64 ? (s.SIGNIFICAND + (uint64_t{1} << (s.SHIFT - 1))) >> s.SHIFT : 0;
    return FITTED(ISNEGATIVE(x), whole, where);
}
