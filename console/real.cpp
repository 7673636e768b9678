// REAL arithmetic. Each operation unpacks its operands into sign, exponent
// field and 40-bit significand, forms the exact result in wide integers and
// ends in R40, the one place that rounds, packs and catches the range.
#include "real.h"

#include <bit>

#include "console.h"

namespace {

using WIDE = unsigned __int128;

constexpr uint64_t HIDDENBIT = uint64_t{1} << 39;
constexpr uint64_t SIGNIFICANDLIMIT = uint64_t{1} << 40;
constexpr uint8_t SIGNBIT = 0x80;
// The value is m * 2^(e - EXPONENTBIAS).
constexpr int32_t EXPONENTBIAS = 168;
constexpr int32_t LARGESTEXPONENT = 255;

constexpr REAL ZERO{};

struct UNPACKED {
    bool NEGATIVE;
    int32_t EXPONENT;     // the field e, 1..255
    uint64_t SIGNIFICAND; // m = 2^39 + f
};

bool ISZERO(REAL x)
{
    return x.BYTES[0] == 0;
}

UNPACKED UNPACK(REAL x)
{
    uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i)
        fraction = fraction << 8 | x.BYTES[i];
    return {(x.BYTES[5] & SIGNBIT) != 0, x.BYTES[0], (fraction & (HIDDENBIT - 1)) | HIDDENBIT};
}

REAL PACK(bool negative, int32_t exponent, uint64_t significand)
{
    REAL packed;
    packed.BYTES[0] = static_cast<uint8_t>(exponent);
    uint64_t fraction = significand - HIDDENBIT;
    for (int i = 1; i <= 5; ++i) {
        packed.BYTES[i] = static_cast<uint8_t>(fraction);
        fraction >>= 8;
    }
    if (negative)
        packed.BYTES[5] |= SIGNBIT;
    return packed;
}

int BITLENGTH(WIDE v)
{
    uint64_t high = static_cast<uint64_t>(v >> 64);
    if (high != 0)
        return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<uint64_t>(v));
}

// The rounding rule: the result nearest to value * 2^scale (value > 0) with
// a 40-bit significand, halves away from zero, then the sign. Since halves
// always go up, only the bit after the 40th significant one decides: `value`
// must hold every bit down to that one, and may have lost the bits below.
REAL R40(bool negative, WIDE value, int32_t scale, const std::source_location& where)
{
    int drop = BITLENGTH(value) - 40;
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

REAL INTTOREAL(int32_t n)
{
    if (n == 0)
        return ZERO;
    uint32_t magnitude = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    return R40(n < 0, magnitude, 0, std::source_location::current());
}

REAL REALDIVIDE(REAL x, REAL y, std::source_location where)
{
    if (ISZERO(y))
        ERRORSTOP(200, where);
    if (ISZERO(x))
        return ZERO;
    UNPACKED a = UNPACK(x);
    UNPACKED b = UNPACK(y);
    // The significand quotient lies between 1/2 and 2; 41 bits after the
    // point give R40 the bit after the 40th significant one in every case.
    WIDE quotient = (static_cast<WIDE>(a.SIGNIFICAND) << 41) / b.SIGNIFICAND;
    return R40(a.NEGATIVE != b.NEGATIVE, quotient, a.EXPONENT - b.EXPONENT - 41, where);
}

REAL REALMULTIPLY(REAL x, REAL y, std::source_location where)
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
    bool xnegative = !ISZERO(x) && (x.BYTES[5] & SIGNBIT) != 0;
    bool ynegative = !ISZERO(y) && (y.BYTES[5] & SIGNBIT) != 0;
    if (xnegative != ynegative)
        return xnegative ? -1 : 1;
    // Zero has e = 0, below every other exponent, so it needs no case here.
    uint64_t xmagnitude = ISZERO(x) ? 0 : uint64_t{x.BYTES[0]} << 40 | UNPACK(x).SIGNIFICAND;
    uint64_t ymagnitude = ISZERO(y) ? 0 : uint64_t{y.BYTES[0]} << 40 | UNPACK(y).SIGNIFICAND;
    int order = xmagnitude < ymagnitude ? -1 : xmagnitude > ymagnitude ? 1 : 0;
    return xnegative ? -order : order;
}

REAL REALTIMESTEN(REAL x)
{
    if (ISZERO(x))
        return ZERO;
    UNPACKED a = UNPACK(x);
    return R40(false, static_cast<WIDE>(a.SIGNIFICAND) * 10, a.EXPONENT - EXPONENTBIAS,
               std::source_location::current());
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
