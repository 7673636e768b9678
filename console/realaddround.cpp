// SPDX-License-Identifier: MIT
// REAL addition and subtraction, and the way back to a 32-bit integer: the
// operations for programs of their own, beside those the programs here use.
#include <cstdint>

#include <arithmeum/real.h>
#include <arithmeum/stop.h>
#include "realformat.h"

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

// x as a 32-bit integer: |x| cut off below the point, after adding one half
// when rounding (so halves go away from zero, as the sign comes after);
// outside the 32-bit range the stop with 207.
int32_t WHOLE(REAL x, bool rounding, const WHERE& where)
{
    if (ISZERO(x))
        return 0;
    UNPACKED u = UNPACK(x);
    int shift = EXPONENTBIAS - u.EXPONENT; // |x| = m * 2^-shift
    if (shift <= 0)
        ERRORSTOP(207, where); // |x| >= 2^39
    uint64_t magnitude = 0;    // below 2^-24, even with one half added
    if (shift < 64)
        magnitude = (u.SIGNIFICAND + (rounding ? uint64_t{1} << (shift - 1) : 0)) >> shift;
    if (magnitude > (u.NEGATIVE ? INTLIMIT : INTLIMIT - 1))
        ERRORSTOP(207, where);
    return u.NEGATIVE ? static_cast<int32_t>(0 - magnitude) : static_cast<int32_t>(magnitude);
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
    return WHOLE(x, false, where);
}

int32_t REALROUND(REAL x, WHERE where)
{
    return WHOLE(x, true, where);
}
