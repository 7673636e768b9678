// SPDX-License-Identifier: MIT
// REAL: the bit patterns and texts the programs depend on, R40 against an
// exact reference on random operands, the powers of ten, sums and
// differences, the way back to an integer, and the stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>

#include <arithmeum/console.h>
#include <arithmeum/real.h>

#include "case_name.h"
#include "layer.h"
#include "realformat.h"
#include "report_line.h"
#include "scripted_platform.h"

namespace {

using WIDE = unsigned __int128;

// The leading significand bit, which is not stored: its place, bit 39, holds the sign in a REAL.
// HIDDEN - 1 is therefore the mask of the 39 stored fraction bits.
constexpr uint64_t HIDDEN = uint64_t{1} << 39;

// A REAL taken apart. Its value is M * 2^(E - 168), so E = 129 with M = 2^39 is 1. Apart from
// zero, M lies in [2^39, 2^40), with the leading bit put back.
struct FIELDS {
    int E;
    uint64_t M; // 2^39 + f, or 0 for zero
    bool NEGATIVE;
};

// Builds a REAL from its fields without any of the arithmetic under test, so it can serve as the
// expected value. f holds the fraction alone and must stay below 2^39, or its bit 39 would land on
// the sign. MAKEREAL(135, 0x4800000000) is 100: the significand 0xC800000000 is 200 * 2^32, times
// 2^(135 - 168).
REAL MAKEREAL(int e, uint64_t f, bool negative = false)
{
    REAL r;
    r.BYTES[0] = static_cast<uint8_t>(e);
    // The lowest fraction byte goes into BYTES[1] and the highest into BYTES[5].
    for (int i = 1; i <= 5; ++i, f >>= 8)
        r.BYTES[i] = static_cast<uint8_t>(f);
    if (negative)
        r.BYTES[5] |= 0x80;
    return r;
}

// The inverse of MAKEREAL, except that M comes back with the leading bit restored.
FIELDS FIELDSOF(REAL r)
{
    uint64_t f = 0;
    // Read from the highest byte down, f ends as 40 bits: the sign in bit 39 and the fraction
    // below it.
    for (int i = 5; i >= 1; --i)
        f = f << 8 | r.BYTES[i];
    // An exponent byte of 0 means zero whatever the other bytes hold, so no leading bit is
    // restored and no sign reported.
    if (r.BYTES[0] == 0)
        return {0, 0, false};
    // The mask drops the sign bit before the leading bit takes the same place.
    return {r.BYTES[0], HIDDEN | (f & (HIDDEN - 1)), (f >> 39) != 0};
}

// Comparing these texts compares each stored bit, the sign and the form of zero included, and a
// failed expectation shows both patterns. The text is the exponent, a bar, then sign and fraction
// from the highest byte: 13 characters.
std::string BYTESOF(REAL r)
{
    char text[20];
    std::snprintf(text, sizeof text, "%02X|%02X%02X%02X%02X%02X", r.BYTES[0], r.BYTES[5],
                  r.BYTES[4], r.BYTES[3], r.BYTES[2], r.BYTES[1]);
    return text;
}

// Both integers convert exactly, since a 32-bit magnitude fits in 40 significand bits, so the
// division is the only rounding. A zero b ends in the stop 200.
REAL QUOTIENT(int32_t a, int32_t b)
{
    return REALDIVIDE(INTTOREAL(a), INTTOREAL(b));
}

// What mirrorword prints: a count of a count, as a percentage.
REAL PERCENTAGE(int32_t a, int32_t b)
{
    // Rounds a second time, on the already rounded quotient. A percentage that is a tie on paper
    // can thus end just beside it: 21 of 160 is 13.125, but prints as 13.12.
    return REALMULTIPLY(QUOTIENT(a, b), INTTOREAL(100));
}

// These constants are set at run time, in the order written, because MAKEREAL is not constexpr.
// The case tables below copy some of them as expected values, so they must stay above those
// tables.
const REAL ONEPLUSULP = MAKEREAL(129, 1);                  // 1 + 2^-39
const REAL ONEANDHALF = MAKEREAL(129, uint64_t{1} << 38); // 1.5
// Field 1 is the lowest that is not zero, so halving this value leaves the range and gives plain
// zero.
const REAL SMALLEST = MAKEREAL(1, 0);                     // 2^-128
const REAL LARGEST = MAKEREAL(255, HIDDEN - 1);           // (2 - 2^-39) * 2^126

// ---- Bit patterns -------------------------------------------------------

struct PATTERNCASE {
    const char* NAME;
    // A function rather than a value, so that the operation runs inside the test and not while the
    // table is being set up.
    REAL (*VALUE)();
    REAL EXPECTED;
};

// Instantiated twice: with PATTERNCASES here and with SUMCASES further down.
class PATTERN : public ::testing::TestWithParam<PATTERNCASE> {};

TEST_P(PATTERN, HasExactBytes)
{
    // Bytes are compared instead of calling REALCOMPARE, so a zero with a leftover sign or
    // fraction bit fails too.
    EXPECT_EQ(BYTESOF(GetParam().VALUE()), BYTESOF(GetParam().EXPECTED));
}

// Expected significands follow from M * 2^(E - 168). For 1/3 with field 127, M is 2^41 / 3 =
// 733007751850.67, which rounds up to 0xAAAAAAAAAB. In the halfway product, (1 + 2^-39) * 1.5 is
// 1.5 plus one and a half units of 2^-39, and the half goes away from zero to give two units. A
// result below the smallest REAL becomes all zero bytes, without the sign it would have had.
const PATTERNCASE PATTERNCASES[] = {
    {"IntZeroIsAllZeroBytes", [] { return INTTOREAL(0); }, MAKEREAL(0, 0)},
    {"IntHundred", [] { return INTTOREAL(100); }, MAKEREAL(135, 0x4800000000)},
    {"IntSmallest16", [] { return INTTOREAL(-32768); }, MAKEREAL(144, 0, true)},
    {"IntLargest32", [] { return INTTOREAL(INT32_MAX); }, MAKEREAL(159, 0x7FFFFFFE00)},
    {"IntSmallest32", [] { return INTTOREAL(INT32_MIN); }, MAKEREAL(160, 0, true)},
    {"OneThirdRoundsUp", [] { return QUOTIENT(1, 3); }, MAKEREAL(127, 0xAAAAAAAAAB - HIDDEN)},
    {"MinusOneThird", [] { return QUOTIENT(1, -3); }, MAKEREAL(127, 0xAAAAAAAAAB - HIDDEN, true)},
    {"NegativeByNegative", [] { return QUOTIENT(-81, -9); }, MAKEREAL(132, 0x1000000000)},
    {"ZeroDividedIsZero", [] { return QUOTIENT(0, -7); }, MAKEREAL(0, 0)},
    {"HalfwayProductGoesUp", [] { return REALMULTIPLY(ONEPLUSULP, ONEANDHALF); },
     MAKEREAL(129, 0x4000000002)},
    {"HalfwayProductNegativeGoesDown",
     [] { return REALMULTIPLY(MAKEREAL(129, 1, true), ONEANDHALF); },
     MAKEREAL(129, 0x4000000002, true)},
    // (1 + 2^-39) * (2 - 2^-38) = 2 - 2^-77: the significand overflows to 2^40.
    {"RoundingCarriesIntoExponent",
     [] { return REALMULTIPLY(ONEPLUSULP, MAKEREAL(129, HIDDEN - 2)); }, MAKEREAL(130, 0)},
    {"ProductWithZeroIsZero", [] { return REALMULTIPLY(INTTOREAL(0), LARGEST); }, MAKEREAL(0, 0)},
    {"ProductByZeroIsZero", [] { return REALMULTIPLY(MAKEREAL(129, 1, true), INTTOREAL(0)); }, MAKEREAL(0, 0)},
    {"LargestTimesOneStays", [] { return REALMULTIPLY(LARGEST, INTTOREAL(1)); }, LARGEST},
    {"SmallestTimesOneStays", [] { return REALMULTIPLY(SMALLEST, INTTOREAL(1)); }, SMALLEST},
    {"QuotientUnderflowsToZero", [] { return REALDIVIDE(SMALLEST, INTTOREAL(2)); },
     MAKEREAL(0, 0)},
    {"ProductUnderflowsToZero",
     [] { return REALMULTIPLY(MAKEREAL(1, 0, true), MAKEREAL(128, 0)); }, MAKEREAL(0, 0)},
    {"TimesTenOfZero", [] { return REALTIMESTEN(INTTOREAL(0)); }, MAKEREAL(0, 0)},
};

INSTANTIATE_TEST_SUITE_P(REAL, PATTERN, ::testing::ValuesIn(PATTERNCASES), CASENAME());

// ---- Comparisons --------------------------------------------------------

struct COMPARECASE {
    const char* NAME;
    REAL (*X)();
    REAL (*Y)();
    // Compared for equality, so REALCOMPARE has to return exactly -1, 0 or 1 and not just the
    // right sign.
    int ORDER;
};

class COMPARE : public ::testing::TestWithParam<COMPARECASE> {};

// Each pair is also compared the other way round, where the answer must be the negated one; for
// equal values both are 0.
TEST_P(COMPARE, OrdersByValue)
{
    const COMPARECASE& c = GetParam();
    EXPECT_EQ(REALCOMPARE(c.X(), c.Y()), c.ORDER);
    EXPECT_EQ(REALCOMPARE(c.Y(), c.X()), -c.ORDER);
}

// The cases separate the steps of a comparison: zero, sign, exponent, significand. 1/3 has the
// larger significand, 0xAAAAAAAAAB against 0x8000000000 for 1, yet is smaller because its field is
// 127 against 129. For two negatives the order by magnitude is reversed.
const COMPARECASE COMPARECASES[] = {
    {"SixThirdsIsTwo", [] { return QUOTIENT(6, 3); }, [] { return INTTOREAL(2); }, 0},
    {"EightyOneNinthsIsNine", [] { return QUOTIENT(81, 9); }, [] { return INTTOREAL(9); }, 0},
    {"ZeroEqualsZero", [] { return INTTOREAL(0); }, [] { return QUOTIENT(0, 5); }, 0},
    {"ZeroAboveNegative", [] { return INTTOREAL(0); }, [] { return INTTOREAL(-1); }, 1},
    {"ZeroAboveTinyNegative", [] { return INTTOREAL(0); }, [] { return QUOTIENT(-1, 1000); }, 1},
    {"ZeroBelowTinyPositive", [] { return INTTOREAL(0); }, [] { return SMALLEST; }, -1},
    {"PositiveAboveNegative", [] { return INTTOREAL(1); }, [] { return INTTOREAL(-2); }, 1},
    {"SameExponentBySignificand", [] { return INTTOREAL(3); }, [] { return INTTOREAL(2); }, 1},
    {"ExponentBeforeSignificand", [] { return QUOTIENT(1, 3); }, [] { return INTTOREAL(1); }, -1},
    {"NegativesReversed", [] { return INTTOREAL(-3); }, [] { return INTTOREAL(-2); }, -1},
    {"NegativesReversedAcrossExponents", [] { return INTTOREAL(-1); },
     [] { return QUOTIENT(-1, 3); }, -1},
    {"LastBitCounts", [] { return ONEPLUSULP; }, [] { return INTTOREAL(1); }, 1},
};

INSTANTIATE_TEST_SUITE_P(REAL, COMPARE, ::testing::ValuesIn(COMPARECASES), CASENAME());

// oddsquare asks whether a quotient is one of the constants 1 to 8.
TEST(REALCOMPARE, SevenThirdsEqualsNoConstant)
{
    // 7/3 lies between 2 and 3, so it is above the constants 1 and 2 and below 3 to 8; a 0
    // anywhere would be a false match.
    for (int32_t k = 1; k <= 8; ++k)
        EXPECT_EQ(REALCOMPARE(QUOTIENT(7, 3), INTTOREAL(k)), k <= 2 ? 1 : -1) << k;
}

// ---- Fixed-point text ---------------------------------------------------

struct FIXEDCASE {
    const char* NAME;
    REAL (*VALUE)();
    // The least number of bytes: shorter text gets spaces in front, and longer text is written
    // whole, as 100.00 is in a width of 5.
    int16_t WIDTH;
    // Digits after the point, held to 0 to 11: -3 acts as 0 and 15 as 11.
    int16_t DECIMALS;
    const char* TEXT;
};

class FIXED : public ::testing::TestWithParam<FIXEDCASE> {};

// Written on OUTPUT, so the field width and the byte putting take part.
TEST_P(FIXED, WritesText)
{
    const FIXEDCASE& c = GetParam();
    // The platform is in place before OUTPUT is opened, since its record is what the test reads.
    // INOUTRES is cleared as well, because a pending failure would suppress the writing.
    SCRIPTEDPLATFORM platform({});
    INOUTRES = 0;
    OPENFORWRITING(OUTPUT);
    WRITEFIXED(OUTPUT, c.VALUE(), c.WIDTH, c.DECIMALS);
    // These texts are shorter than the 128-byte buffer, so they reach the record only when OUTPUT
    // is closed.
    CLOSEFORWRITING(OUTPUT);
    EXPECT_EQ(platform.record().ALLWRITTEN(), c.TEXT);
}

// Halves go away from zero at the last printed digit: 1 of 32 is exactly 3.125 and prints as 3.13,
// and 2.5 without decimals prints as 3. The sign survives rounding to zero, so -1/1000 prints as
// -0.00. Digits are produced up to the eleventh significant one, with zeros after it.
const FIXEDCASE FIXEDCASES[] = {
    {"OneOfThree", [] { return PERCENTAGE(1, 3); }, 5, 2, "33.33"},
    {"TwoOfThree", [] { return PERCENTAGE(2, 3); }, 5, 2, "66.67"},
    {"OneOfSeven", [] { return PERCENTAGE(1, 7); }, 5, 2, "14.29"},
    {"OneOfEight", [] { return PERCENTAGE(1, 8); }, 5, 2, "12.50"},
    {"AllOfThemOverflowsWidth", [] { return PERCENTAGE(7, 7); }, 5, 2, "100.00"},
    {"OneOf32ExactTieGoesUp", [] { return PERCENTAGE(1, 32); }, 5, 2, " 3.13"},
    {"OneOf160", [] { return PERCENTAGE(1, 160); }, 5, 2, " 0.63"},
    {"ThirteenOf160", [] { return PERCENTAGE(13, 160); }, 5, 2, " 8.13"},
    {"TwentyOneOf160JustBelowTie", [] { return PERCENTAGE(21, 160); }, 5, 2, "13.12"},
    {"FortySevenOf160JustBelowTie", [] { return PERCENTAGE(47, 160); }, 5, 2, "29.37"},
    {"NoneOfNine", [] { return PERCENTAGE(0, 9); }, 5, 2, " 0.00"},
    {"TinyNegativeKeepsSign", [] { return QUOTIENT(-1, 1000); }, 5, 2, "-0.00"},
    {"MinusHundred", [] { return INTTOREAL(-100); }, 5, 2, "-100.00"},
    {"HalfNoPointTieUp", [] { return QUOTIENT(1, 2); }, 0, 0, "1"},
    {"OneAndHalfTieUp", [] { return QUOTIENT(3, 2); }, 0, 0, "2"},
    {"TwoAndHalfTieUpNotEven", [] { return QUOTIENT(5, 2); }, 0, 0, "3"},
    {"TwelveAndHalf", [] { return QUOTIENT(25, 2); }, 0, 0, "13"},
    {"TwoFifthsToZero", [] { return QUOTIENT(2, 5); }, 0, 0, "0"},
    {"NegativeDecimalsActAsNone", [] { return QUOTIENT(5, 2); }, 0, -3, "3"},
    {"OneThirdDecimalsActAsEleven", [] { return QUOTIENT(1, 3); }, 0, 15, "0.33333333333"},
    {"NineDigitWhole", [] { return INTTOREAL(123456789); }, 0, 5, "123456789.00000"},
    {"SmallestIntegerFilled", [] { return INTTOREAL(INT32_MIN); }, 12, 0, " -2147483648"},
    {"CarryPastFirstDigit", [] { return QUOTIENT(9999, 1000); }, 0, 2, "10.00"},
    {"ZerosAfterPoint", [] { return QUOTIENT(1, 1000); }, 0, 3, "0.001"},
    // Scaled by 10^3 at once: by 10^2 and then ten times would round twice.
    {"ScaledInOneStep", [] { return QUOTIENT(31, 400); }, 0, 3, "0.078"},
    {"RoundsUpFromNoKeptDigit", [] { return QUOTIENT(5, 1000); }, 0, 2, "0.01"},
    {"SmallestRoundsToZero", [] { return SMALLEST; }, 0, 11, "0.00000000000"},
    // The longest text: 52 bytes, digits past the eleventh written as 0.
    {"LargestNegativeLongest", [] { return MAKEREAL(255, HIDDEN - 1, true); }, 0, 11,
     "-170141183460000000000000000000000000000.00000000000"},
};

INSTANTIATE_TEST_SUITE_P(REAL, FIXED, ::testing::ValuesIn(FIXEDCASES), CASENAME());

TEST(WRITEFIXED, WritesNothingWhileAResultIsPending)
{
    SCRIPTEDPLATFORM platform({});
    INOUTRES = 0;
    OPENFORWRITING(OUTPUT);
    // Set only after the opening, so that the pending failure meets WRITEFIXED alone.
    INOUTRES = 105;
    WRITEFIXED(OUTPUT, INTTOREAL(1), 5, 2);
    // Cleared again so that the closing runs with no failure pending and would hand over anything
    // left in the buffer. An empty record then shows that nothing had been put there.
    INOUTRES = 0;
    CLOSEFORWRITING(OUTPUT);
    EXPECT_EQ(platform.record().ALLWRITTEN(), "");
}

// ---- R40 on random operands ----------------------------------------------

WIDE ABSDIFF(WIDE a, WIDE b)
{
    // WIDE is unsigned, so the smaller value must be the one subtracted, or the difference would
    // wrap.
    return a > b ? a - b : b - a;
}

// Is r the REAL nearest to the exact value num / den * 2^scale (ties to the
// larger magnitude), with the given sign? Checked against both neighbours of
// r, all scaled by den * 2^-base to whole numbers.
::testing::AssertionResult ISNEARESTREAL(REAL r, bool negative, WIDE num, WIDE den, int scale)
{
    // Zero is refused at once: the callers choose operands whose exact result is neither zero nor
    // too small for a REAL.
    FIELDS got = FIELDSOF(r);
    if (got.M == 0)
        return ::testing::AssertionFailure() << "zero for a non-zero value";
    if (got.NEGATIVE != negative)
        return ::testing::AssertionFailure() << "wrong sign";
    int q = got.E - 168; // r = M * 2^q
    // The common scale must be no larger than any exponent in play, to keep all shifts to the
    // left. q - 1 is among them because the neighbour below a power of two is only half a unit
    // away.
    int base = std::min(scale, q - 1);
    // This bound keeps the shifts below within 128 bits: the products stay within 2^80, and 44
    // more places make 2^124. A result further off is wrong anyway, so it fails here before a
    // shift could lose bits.
    if (scale - base > 44 || q - base > 44)
        return ::testing::AssertionFailure() << "exponent far off: " << got.E;
    WIDE exact = num << (scale - base);
    // The value of r and those of its two neighbours, multiplied by den * 2^-base like the exact
    // value, so that no division is needed.
    WIDE at = static_cast<WIDE>(got.M) * den << (q - base);
    WIDE above = static_cast<WIDE>(got.M + 1) * den << (q - base);
    // Below 2^39 * 2^q the values are spaced half as wide.
    WIDE below = got.M == HIDDEN ? static_cast<WIDE>(2 * got.M - 1) * den << (q - 1 - base)
                                 : static_cast<WIDE>(got.M - 1) * den << (q - base);
    WIDE miss = ABSDIFF(exact, at);
    // Strict against the upper neighbour, not strict against the lower, which is how halves going
    // up shows. With an exact value of 1.5 units, a result of 1 is as far from 2 as from the value
    // and fails, while 2 passes although 1 is equally near.
    if (miss < ABSDIFF(exact, above) && miss <= ABSDIFF(exact, below))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not the nearest: " << BYTESOF(r);
}

// Significands of three kinds: any 40 bits, a few leading bits only (exact
// products and halfway cases), and next to the ends of the range (carries).
uint64_t RANDOMSIGNIFICAND(std::mt19937_64& random)
{
    // One draw supplies both the choice of kind, from its two lowest bits, and the significand,
    // from higher ones.
    uint64_t bits = random();
    switch (bits % 4) {
    case 0:
    case 1:
        return HIDDEN | (bits >> 25 & (HIDDEN - 1));
    case 2: {
        // From 1 to 16 leading bits are kept; the two shifts in the next line clear the rest. With
        // 1 kept, the significand is HIDDEN itself, a power of two.
        int kept = 1 + static_cast<int>(bits >> 8 & 15);
        return (HIDDEN | (bits >> 24 & (HIDDEN - 1))) >> (40 - kept) << (40 - kept);
    }
    default:
        // Within 7 of either end of [2^39, 2^40): bit 4 of the draw picks the end, the next three
        // bits the distance.
        return (bits & 16) != 0 ? HIDDEN + (bits >> 5 & 7) : (HIDDEN << 1) - 1 - (bits >> 5 & 7);
    }
}

// Both bounds of the exponent field are inclusive. HIDDEN is subtracted because MAKEREAL takes the
// fraction without the leading bit.
REAL RANDOMREAL(std::mt19937_64& random, int lowest, int highest)
{
    int e = std::uniform_int_distribution<int>(lowest, highest)(random);
    return MAKEREAL(e, RANDOMSIGNIFICAND(random) - HIDDEN, (random() & 1) != 0);
}

struct ROUNDINGCASE {
    const char* NAME;
    // Fixed, so that a failing operand pair comes up again when the same build is run again.
    uint64_t SEED;
    // Performs the operation and checks it against its exact value.
    ::testing::AssertionResult (*CHECK)(std::mt19937_64& random);
};

class ROUNDING : public ::testing::TestWithParam<ROUNDINGCASE> {};

TEST_P(ROUNDING, GivesNearestWithHalvesAway)
{
    std::mt19937_64 random(GetParam().SEED);
    for (int i = 0; i < 100000; ++i) {
        ::testing::AssertionResult result = GetParam().CHECK(random);
        // An assertion that ends the test at the first wrong result, instead of reporting up to
        // 100000 of them.
        ASSERT_TRUE(result) << "operand pair " << i;
    }
}

// The exponent ranges keep every result inside the REAL range: a quotient's
// field is near ex - ey + 129, a product's near ex + ey - 129.
const ROUNDINGCASE ROUNDINGCASES[] = {
    {"Divide", 0x5EED0001,
     [](std::mt19937_64& random) {
         REAL x = RANDOMREAL(random, 130, 206);
         REAL y = RANDOMREAL(random, 130, 206);
         FIELDS a = FIELDSOF(x);
         FIELDS b = FIELDSOF(y);
         // In a quotient the two offsets of 168 cancel, so the exact value is a.M / b.M * 2^(a.E -
         // b.E).
         return ISNEARESTREAL(REALDIVIDE(x, y), a.NEGATIVE != b.NEGATIVE, a.M, b.M, a.E - b.E)
                << " for " << BYTESOF(x) << " / " << BYTESOF(y);
     }},
    {"Multiply", 0x5EED0002,
     [](std::mt19937_64& random) {
         REAL x = RANDOMREAL(random, 90, 170);
         REAL y = RANDOMREAL(random, 90, 170);
         FIELDS a = FIELDSOF(x);
         FIELDS b = FIELDSOF(y);
         // In a product the offsets add up, hence the 336. The product of the significands is
         // below 2^80 and exact in a WIDE.
         return ISNEARESTREAL(REALMULTIPLY(x, y), a.NEGATIVE != b.NEGATIVE,
                              static_cast<WIDE>(a.M) * b.M, 1, a.E + b.E - 336)
                << " for " << BYTESOF(x) << " * " << BYTESOF(y);
     }},
    {"TimesTen", 0x5EED0003,
     [](std::mt19937_64& random) {
         // Ten times a value raises the field by 3 or 4, so from 250 it reaches at most 254 and
         // stays inside the range.
         REAL x = RANDOMREAL(random, 1, 250);
         // The sign is cleared because the check below expects a result that is not negative.
         x.BYTES[5] &= 0x7F;
         FIELDS a = FIELDSOF(x);
         return ISNEARESTREAL(REALTIMESTEN(x), false, static_cast<WIDE>(a.M) * 10, 1, a.E - 168)
                << " for " << BYTESOF(x);
     }},
};

INSTANTIATE_TEST_SUITE_P(REAL, ROUNDING, ::testing::ValuesIn(ROUNDINGCASES), CASENAME());

// ---- Powers of ten ---------------------------------------------------------

// The REAL nearest to the whole number n * 2^scale, from the exact remainder.
REAL NEARESTREAL(WIDE n, int scale)
{
    // The bit length is found by halves, as std::countl_zero is applied to 64-bit values. n must
    // not be 0: it has no leading bit, and taking off HIDDEN would wrap.
    uint64_t high = static_cast<uint64_t>(n >> 64);
    int length = high != 0 ? 128 - std::countl_zero(high)
                           : 64 - std::countl_zero(static_cast<uint64_t>(n));
    // Up to 40 bits fit exactly and are only moved up to the leading position. For n = 10 and
    // scale 0 the length is 4, the shift 36 and the field 168 + 4 - 40 = 132.
    if (length <= 40)
        return MAKEREAL(168 + scale + length - 40,
                        (static_cast<uint64_t>(n) << (40 - length)) - HIDDEN);
    int dropped = length - 40;
    WIDE kept = n >> dropped;
    WIDE remainder = n - (kept << dropped);
    // At least half of the last kept unit goes up. n is a magnitude, so for a negative value,
    // whose sign the caller adds, this means away from zero.
    if (2 * remainder >= WIDE{1} << dropped)
        ++kept;
    // Rounding up can carry 2^40 - 1 to 2^40, one bit too long. That is a power of two, so halving
    // it loses nothing and only the exponent grows.
    if (kept >> 40 != 0) {
        kept >>= 1;
        ++dropped;
    }
    return MAKEREAL(168 + scale + dropped, static_cast<uint64_t>(kept) - HIDDEN);
}

// Exact up to n = 38, the largest power the tests ask for: 10^38 is below 2^127, but 10^39 no
// longer fits in 128 bits.
WIDE TENTOTHE(int n)
{
    WIDE power = 1;
    for (int i = 0; i < n; ++i)
        power *= 10;
    return power;
}

// 10^(4 * (n div 4)) to the nearest REAL, then n mod 4 exact tenfold steps,
// each to the nearest REAL.
REAL TABLEFORM(int n)
{
    REAL power = NEARESTREAL(TENTOTHE(n / 4 * 4), 0);
    for (int step = 0; step < n % 4; ++step) {
        FIELDS f = FIELDSOF(power);
        // Each product is exact before it is rounded, as M * 10 stays below 2^44. The rounding
        // errors of up to three steps can add up, which is why the result may differ from the
        // nearest REAL.
        power = NEARESTREAL(static_cast<WIDE>(f.M) * 10, f.E - 168);
    }
    return power;
}

class POWER : public ::testing::TestWithParam<int> {};

TEST_P(POWER, IsTheTableFormNotAlwaysTheNearest)
{
    int n = GetParam();
    REAL power = POWEROFTEN(n);
    EXPECT_EQ(BYTESOF(power), BYTESOF(TABLEFORM(n)));
    FIELDS got = FIELDSOF(power);
    FIELDS nearest = FIELDSOF(NEARESTREAL(TENTOTHE(n), 0));
    // At these three exponents the stepwise form ends one unit beside the nearest REAL, and the
    // test demands that difference. A POWEROFTEN made more accurate there would fail.
    bool offbyone = n == 22 || n == 30 || n == 35;
    EXPECT_EQ(got.E, nearest.E);
    // Subtracted from the larger side because the significands are unsigned. The count of units
    // has a meaning only because the exponents were expected to be equal.
    uint64_t apart = got.M > nearest.M ? got.M - nearest.M : nearest.M - got.M;
    EXPECT_EQ(apart, offbyone ? 1u : 0u);
}

// The end of the range is exclusive, so n runs from 0 to 38.
INSTANTIATE_TEST_SUITE_P(REAL, POWER, ::testing::Range(0, 39), CASENAME());

// An exponent below 0 gives the entry for 0, and one above 38 the entry for 38, instead of reading
// outside the table.
TEST(POWEROFTEN, OutsideTheTableIsHeldToIt)
{
    EXPECT_EQ(BYTESOF(POWEROFTEN(-1)), BYTESOF(POWEROFTEN(0)));
    EXPECT_EQ(BYTESOF(POWEROFTEN(39)), BYTESOF(POWEROFTEN(38)));
}

// ---- Sums and differences -----------------------------------------------

const REAL MINUSLARGEST = MAKEREAL(255, HIDDEN - 1, true);

// Runs through the same PATTERN test, so a cancelled sum must be all zero bytes, with no sign left
// over. The half-unit cases use MAKEREAL(89, 0), which is 2^-40: half of the unit 2^-39 between 1
// and 2. The long cancellation leaves exactly that unit, 2^-39, whose field is 90.
const PATTERNCASE SUMCASES[] = {
    {"TwoAndThree", [] { return REALADD(INTTOREAL(2), INTTOREAL(3)); }, MAKEREAL(131, 0x2000000000)},
    {"ZeroPlusZeroIsZero", [] { return REALADD(INTTOREAL(0), INTTOREAL(0)); }, MAKEREAL(0, 0)},
    {"ZeroPlusKeepsOther", [] { return REALADD(INTTOREAL(0), MINUSLARGEST); }, MINUSLARGEST},
    {"MinusZeroKeepsIt", [] { return REALSUBTRACT(MINUSLARGEST, INTTOREAL(0)); }, MINUSLARGEST},
    {"ZeroMinusZeroIsPlainZero", [] { return REALSUBTRACT(INTTOREAL(0), INTTOREAL(0)); }, MAKEREAL(0, 0)},
    {"MinusItselfIsPlainZero", [] { return REALSUBTRACT(INTTOREAL(-5), INTTOREAL(-5)); },
     MAKEREAL(0, 0)},
    {"OppositesCancelToPlainZero", [] { return REALADD(QUOTIENT(-1, 3), QUOTIENT(1, 3)); },
     MAKEREAL(0, 0)},
    {"ThreeMinusFiveIsNegative", [] { return REALSUBTRACT(INTTOREAL(3), INTTOREAL(5)); },
     MAKEREAL(130, 0, true)},
    {"MinusNegativeAdds", [] { return REALSUBTRACT(INTTOREAL(3), INTTOREAL(-5)); },
     MAKEREAL(132, 0)},
    // 1 + 2^-40 is half a unit: it goes up, away from zero.
    {"HalfUnitGoesUp", [] { return REALADD(INTTOREAL(1), MAKEREAL(89, 0)); }, ONEPLUSULP},
    {"HalfUnitNegativeGoesDown", [] { return REALADD(INTTOREAL(-1), MAKEREAL(89, 0, true)); },
     MAKEREAL(129, 1, true)},
    // 2 - 2^-41: below 2 the units are 2^-39, and a quarter unit goes.
    {"QuarterUnitBelowPowerOfTwoGoes", [] { return REALSUBTRACT(INTTOREAL(2), MAKEREAL(88, 0)); },
     INTTOREAL(2)},
    {"HalfUnitBelowPowerOfTwoGoesUp", [] { return REALSUBTRACT(INTTOREAL(2), MAKEREAL(89, 0)); },
     INTTOREAL(2)},
    {"CarryIntoExponent", [] { return REALADD(MAKEREAL(129, HIDDEN - 1), MAKEREAL(90, 0)); },
     INTTOREAL(2)},
    {"LongCancellationIsExact", [] { return REALSUBTRACT(ONEPLUSULP, INTTOREAL(1)); },
     MAKEREAL(90, 0)},
    {"FarApartSumKeepsLarger", [] { return REALADD(LARGEST, SMALLEST); }, LARGEST},
    {"FarApartDifferenceKeepsLarger", [] { return REALSUBTRACT(SMALLEST, LARGEST); },
     MINUSLARGEST},
    {"FarBelowPowerOfTwoKeepsIt", [] { return REALSUBTRACT(INTTOREAL(1), SMALLEST); },
     INTTOREAL(1)},
    {"SmallestPlusSmallest", [] { return REALADD(SMALLEST, SMALLEST); }, MAKEREAL(2, 0)},
    // 2^-167 is no REAL: below the smallest the difference is zero.
    {"DifferenceBelowSmallestIsZero",
     [] { return REALSUBTRACT(MAKEREAL(1, 1), SMALLEST); }, MAKEREAL(0, 0)},
};

INSTANTIATE_TEST_SUITE_P(REALADD, PATTERN, ::testing::ValuesIn(SUMCASES), CASENAME());

// The exact sum, a whole number times 2^(lower field - 168), rounded to the
// nearest REAL by its exact remainder. Fields 41..254 and fields at most 87
// apart keep the sum in 128 bits and its result inside the REAL range.
REAL EXACTSUM(REAL x, REAL y)
{
    FIELDS a = FIELDSOF(x);
    FIELDS b = FIELDSOF(y);
    // Both significands are brought to the smaller exponent by left shifts, so no bit is lost.
    // With fields 87 apart a significand grows to below 2^127, and the sum of two still fits in
    // 128 bits.
    int lower = std::min(a.E, b.E);
    WIDE p = static_cast<WIDE>(a.M) << (a.E - lower);
    WIDE q = static_cast<WIDE>(b.M) << (b.E - lower);
    bool negative;
    WIDE magnitude;
    if (a.NEGATIVE == b.NEGATIVE) {
        negative = a.NEGATIVE;
        magnitude = p + q;
    } else {
        // With opposite signs the larger magnitude gives the sign. For equal ones the choice does
        // not matter, since the zero is returned before the sign is used.
        negative = p > q ? a.NEGATIVE : b.NEGATIVE;
        magnitude = p > q ? p - q : q - p;
    }
    // Must come before NEARESTREAL, which cannot take 0; it also gives a cancelled sum its plain
    // form without a sign.
    if (magnitude == 0)
        return MAKEREAL(0, 0);
    REAL nearest = NEARESTREAL(magnitude, lower - 168);
    // The sign is added after the magnitude has been rounded, so halves go away from zero on both
    // sides.
    if (negative)
        nearest.BYTES[5] |= 0x80;
    return nearest;
}

// Random operands whose fields are 0 to 87 apart, most often 0, 1 or 2,
// where differences cancel and sums carry.
void RANDOMPAIR(std::mt19937_64& random, REAL& x, REAL& y)
{
    x = RANDOMREAL(random, 41, 254);
    uint64_t pick = random();
    // One half of the draws gives 0 to 2, the other half 0 to 87.
    int apart = static_cast<int>(pick % 2 == 0 ? (pick >> 1) % 3 : (pick >> 8) % 88);
    // Raising the field to 41 can only bring the operands closer, so the limit of 87 still holds.
    // At 41 the smallest difference that is not zero is 2^(41 - 168) = 2^-127, still a REAL.
    int e = std::max(41, FIELDSOF(x).E - apart);
    y = RANDOMREAL(random, e, e);
    // Without the swap the second operand would not have the larger field, and that path through
    // the addition would go untested.
    if (random() & 1)
        std::swap(x, y);
}

TEST(REALADD, IsTheExactSumRounded)
{
    std::mt19937_64 random(0x5EED0004);
    for (int i = 0; i < 200000; ++i) {
        REAL x, y;
        RANDOMPAIR(random, x, y);
        ASSERT_EQ(BYTESOF(REALADD(x, y)), BYTESOF(EXACTSUM(x, y)))
            << BYTESOF(x) << " + " << BYTESOF(y) << ", pair " << i;
        REAL minusy = y;
        // x - y is checked as the exact sum of x and -y. y is not zero here, so flipping its sign
        // bit gives a proper REAL.
        minusy.BYTES[5] ^= 0x80;
        ASSERT_EQ(BYTESOF(REALSUBTRACT(x, y)), BYTESOF(EXACTSUM(x, minusy)))
            << BYTESOF(x) << " - " << BYTESOF(y) << ", pair " << i;
    }
}

// ---- Back to an integer ----------------------------------------------------

struct INTEGERCASE {
    const char* NAME;
    REAL (*VALUE)();
    // The fraction is cut off towards zero: -7/3 gives -2.
    int32_t TRUNCATED;
    // The nearest integer, with halves away from zero: 5/2 gives 3 and -5/2 gives -3.
    int32_t ROUNDED;
};

class INTEGER : public ::testing::TestWithParam<INTEGERCASE> {};

TEST_P(INTEGER, TruncatesAndRounds)
{
    EXPECT_EQ(REALTRUNC(GetParam().VALUE()), GetParam().TRUNCATED);
    EXPECT_EQ(REALROUND(GetParam().VALUE()), GetParam().ROUNDED);
}

// JustBelowHalf is 1/2 - 2^-41. Adding a half as a REAL and then truncating would give 1, because
// the sum 1 - 2^-41 itself rounds up to 1; the right answer is 0. At the upper end, (2^40 - 257) *
// 2^-9 is 2^31 - 1 + 255/512, which still rounds down to INT32_MAX.
const INTEGERCASE INTEGERCASES[] = {
    {"Zero", [] { return INTTOREAL(0); }, 0, 0},
    {"Half", [] { return QUOTIENT(1, 2); }, 0, 1},
    {"MinusHalf", [] { return QUOTIENT(-1, 2); }, 0, -1},
    {"JustBelowHalf", [] { return MAKEREAL(127, HIDDEN - 1); }, 0, 0},
    {"OneAndHalf", [] { return QUOTIENT(3, 2); }, 1, 2},
    {"TwoAndHalfNotToEven", [] { return QUOTIENT(5, 2); }, 2, 3},
    {"MinusTwoAndHalf", [] { return QUOTIENT(-5, 2); }, -2, -3},
    {"TwoThirds", [] { return QUOTIENT(2, 3); }, 0, 1},
    {"MinusSevenThirds", [] { return QUOTIENT(-7, 3); }, -2, -2},
    {"Smallest", [] { return SMALLEST; }, 0, 0},
    {"MinusSmallest", [] { return MAKEREAL(1, 0, true); }, 0, 0},
    {"Largest32", [] { return INTTOREAL(INT32_MAX); }, INT32_MAX, INT32_MAX},
    {"Smallest32", [] { return INTTOREAL(INT32_MIN); }, INT32_MIN, INT32_MIN},
    // Just inside the halves beyond the 32-bit ends, rounding still fits.
    {"Largest32AndJustBelowHalf", [] { return MAKEREAL(159, HIDDEN - 257); }, INT32_MAX, INT32_MAX},
    {"MinusSmallest32AndJustBelowHalf", [] { return MAKEREAL(160, 127, true); }, INT32_MIN,
     INT32_MIN},
};

// 2^31 - 1/2 and -(2^31 + 1/2): truncated they fit; rounded they stop (below).
TEST(REALTRUNC, FitsWhereRoundingLeavesTheRange)
{
    EXPECT_EQ(REALTRUNC(MAKEREAL(159, HIDDEN - 256)), INT32_MAX);
    EXPECT_EQ(REALTRUNC(MAKEREAL(160, 128, true)), INT32_MIN);
}

INSTANTIATE_TEST_SUITE_P(REAL, INTEGER, ::testing::ValuesIn(INTEGERCASES), CASENAME());

// On random values inside the 32-bit range, checked against the exact
// value m * 2^-s: the truncation t has |t| <= |x| < |t| + 1, the rounding r
// has |r| - 1/2 <= |x| < |r| + 1/2, both with the sign of x (or 0).
TEST(REALTRUNC, AndREALROUNDBracketTheExactValue)
{
    std::mt19937_64 random(0x5EED0005);
    for (int i = 0; i < 200000; ++i) {
        // Field 159 is the highest whose values are all below 2^31; 110 reaches down to fractions
        // near 2^-19, where both results are 0.
        REAL x = RANDOMREAL(random, 110, 159);
        FIELDS f = FIELDSOF(x);
        int s = 168 - f.E; // |x| = M * 2^-s, 9 <= s <= 58
        WIDE exact = f.M;
        // The limit is applied to the magnitude, so negative values that would still fit are left
        // out along with the positive ones.
        if (exact >= static_cast<WIDE>(INT32_MAX) << s)
            continue; // rounded it could leave the range: the stops below
        int32_t t = REALTRUNC(x);
        int32_t r = REALROUND(x);
        ASSERT_TRUE(t == 0 || (t < 0) == f.NEGATIVE) << BYTESOF(x);
        ASSERT_TRUE(r == 0 || (r < 0) == f.NEGATIVE) << BYTESOF(x);
        // Widened to 64 bits before the negation, since INT32_MIN has no positive counterpart in
        // 32 bits.
        WIDE tm = static_cast<WIDE>(t < 0 ? -static_cast<int64_t>(t) : t);
        WIDE rm = static_cast<WIDE>(r < 0 ? -static_cast<int64_t>(r) : r);
        ASSERT_TRUE(tm << s <= exact && exact < (tm + 1) << s) << BYTESOF(x) << " -> " << t;
        // The bounds for rounding, doubled so that the halves become whole numbers. For |x| = 2.5,
        // r = 3 passes with 6 <= 6 and 6 < 8 (in units of 2^s), while r = 2 fails because 6 < 6 is
        // false.
        ASSERT_TRUE(((2 * rm) << s) <= 2 * exact + (WIDE{1} << s) &&
                    2 * exact + (WIDE{1} << s) < ((2 * rm + 2) << s))
            << BYTESOF(x) << " -> " << r;
    }
}

// ---- Stops ----------------------------------------------------------------

int STOPLINE; // the source line the routine below stops at

struct STOPCASE {
    const char* NAME;
    // Starts the layer, notes its own source line in STOPLINE, then performs the operation that
    // must stop the program.
    void (*ROUTINE)();
    int CODE;
};

class STOP : public ::testing::TestWithParam<STOPCASE> {};

// The report names the statement that called the operation.
TEST_P(STOP, ReportsAtTheCaller)
{
    // The run comes first because the routine sets STOPLINE, which the expected report below
    // needs.
    RUN run = RUNSCRIPTED(GetParam().ROUTINE, {});
    EXPECT_EQ(run.STATUS, GetParam().CODE);
    // Only the unit name is taken from this location; its line is that of this statement, not of
    // the stop.
    LOCATION here = LOCATIONOF(WHERE(CONSOLE_UNIT));
    EXPECT_EQ(run.RECORDED.ALLWRITTEN(),
              REPORTTEXT(GetParam().CODE, here.UNIT, static_cast<unsigned>(STOPLINE)));
}

// The assignment of STOPLINE and the stopping call must share one source line, or __LINE__ would
// not match the reported one. The codes here are 200 for a zero divisor, even under a zero
// dividend, 205 for a result beyond the largest REAL and 207 for a value outside 32 bits.
// MAKEREAL(160, 256, true) is -(2^31 + 1), the first whole number too low to truncate.
const STOPCASE STOPCASES[] = {
    {"DivideByZero",
     [] { STARTUP(); STOPLINE = __LINE__; REALDIVIDE(INTTOREAL(1), INTTOREAL(0)); }, 200},
    {"ZeroByZero",
     [] { STARTUP(); STOPLINE = __LINE__; REALDIVIDE(INTTOREAL(0), INTTOREAL(0)); }, 200},
    {"ProductTooLarge",
     [] { STARTUP(); STOPLINE = __LINE__; REALMULTIPLY(LARGEST, INTTOREAL(-2)); }, 205},
    {"QuotientTooLarge",
     [] { STARTUP(); STOPLINE = __LINE__; REALDIVIDE(LARGEST, QUOTIENT(1, 2)); }, 205},
    {"SumTooLarge", [] { STARTUP(); STOPLINE = __LINE__; REALADD(LARGEST, LARGEST); }, 205},
    // Half a unit above the largest REAL rounds up, beyond it.
    {"SumRoundsBeyondLargest",
     [] { STARTUP(); STOPLINE = __LINE__; REALADD(LARGEST, MAKEREAL(215, 0)); }, 205},
    {"DifferenceTooLarge",
     [] { STARTUP(); STOPLINE = __LINE__; REALSUBTRACT(MINUSLARGEST, LARGEST); }, 205},
    {"TruncTwoToThe31",
     [] { STARTUP(); STOPLINE = __LINE__; REALTRUNC(MAKEREAL(160, 0)); }, 207},
    {"TruncBelowSmallest32",
     [] { STARTUP(); STOPLINE = __LINE__; REALTRUNC(MAKEREAL(160, 256, true)); }, 207},
    {"TruncLargest", [] { STARTUP(); STOPLINE = __LINE__; REALTRUNC(LARGEST); }, 207},
    {"RoundLargest32AndHalf",
     [] { STARTUP(); STOPLINE = __LINE__; REALROUND(MAKEREAL(159, HIDDEN - 256)); }, 207},
    {"RoundMinusSmallest32AndHalf",
     [] { STARTUP(); STOPLINE = __LINE__; REALROUND(MAKEREAL(160, 128, true)); }, 207},
    {"RoundMinusLargest", [] { STARTUP(); STOPLINE = __LINE__; REALROUND(MINUSLARGEST); }, 207},
};

INSTANTIATE_TEST_SUITE_P(REAL, STOP, ::testing::ValuesIn(STOPCASES), CASENAME());

} // namespace
