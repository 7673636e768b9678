// SPDX-License-Identifier: MIT
// The REAL format inside the layer: the bias, the hidden bit, the sign bit,
// the unpacking and packing that REAL arithmetic and the fixed-point text
// share, the one rounding routine every operation ends in, and the two
// scalings only the fixed-point text uses.
#pragma once
#include <cstdint>

#include <arithmeum/real.h>

// The value is (-1)^s * m * 2^(e - EXPONENTBIAS), m = HIDDENBIT + f.
constexpr int32_t EXPONENTBIAS = 168;
constexpr int32_t SIGNIFICANDBITS = 40;
constexpr uint64_t HIDDENBIT = uint64_t{1} << (SIGNIFICANDBITS - 1);
constexpr uint8_t SIGNBIT = 0x80; // in BYTES[5]

struct UNPACKED {
    bool NEGATIVE;
    int32_t EXPONENT;     // the field e, 1..255
    uint64_t SIGNIFICAND; // m = 2^39 + f
};

inline bool ISZERO(REAL x)
{
    return x.BYTES[0] == 0;
}

// A zero counts as not negative.
inline bool ISNEGATIVE(REAL x)
{
    return !ISZERO(x) && (x.BYTES[5] & SIGNBIT) != 0;
}

// The six bytes as the low 48 bits of a word, byte 0 lowest, whatever the
// host's own byte order.
inline uint64_t WORDOF(REAL x)
{
    const uint8_t* b = x.BYTES;
    return uint64_t{b[0]} | uint64_t{b[1]} << 8 | uint64_t{b[2]} << 16 | uint64_t{b[3]} << 24 |
           uint64_t{b[4]} << 32 | uint64_t{b[5]} << 40;
}

inline REAL REALOF(uint64_t word)
{
    REAL x;
    for (uint8_t& byte : x.BYTES) {
        byte = static_cast<uint8_t>(word);
        word >>= 8;
    }
    return x;
}

// Sign, exponent field and significand of a REAL that is not zero.
inline UNPACKED UNPACK(REAL x)
{
    uint64_t fraction = WORDOF(x) >> 8;
    return {(fraction >> 39) != 0, x.BYTES[0], (fraction & (HIDDENBIT - 1)) | HIDDENBIT};
}

inline REAL PACK(bool negative, int32_t exponent, uint64_t significand)
{
    return REALOF(static_cast<uint64_t>(exponent) | (significand - HIDDENBIT) << 8 |
                  uint64_t{negative} << 47);
}

// Ordered as |x| is: the exponent field first, then the significand.
inline uint64_t MAGNITUDE(REAL x)
{
    return ISZERO(x) ? 0 : uint64_t{x.BYTES[0]} << 40 | UNPACK(x).SIGNIFICAND;
}

// An exact intermediate result, wide enough for a product of significands.
using WIDE = unsigned __int128;

// The one rounding routine (real.cpp): the REAL nearest to value * 2^scale
// (value > 0, holding every bit down to the one after the 40th significant
// one; lower bits may be cut off), halves away from zero, with the sign
// applied after rounding; stops with 205 at `where` beyond the largest
// REAL, and gives zero below the smallest.
REAL R40(bool negative, WIDE value, int32_t scale, const WHERE& where);

// 10 x, rounded; the REAL nearest to 10^n for 0 <= n <= 38.
REAL REALTIMESTEN(REAL x);
REAL POWEROFTEN(int n);
