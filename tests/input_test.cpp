// SPDX-License-Identifier: MIT
// The input half of the console layer on a scripted platform: tokens and
// their values, what each operation consumes, line ends, the end of input
// against a byte 26 in the data, read requests, and failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <arithmeum/console.h>
#include <arithmeum/dialogue.h>

#include "case_name.h"
#include "layer.h"
#include "scripted_platform.h"

namespace {

// Start the layer on scripted deliveries; the test's reads follow.
class INPUTTEST : public ::testing::Test {
protected:
    // Puts the layer at the beginning of a new input. It may be called several times in one test;
    // each call replaces the platform, so reads() then counts for the latest start only.
    void start(std::vector<DELIVERY> deliveries)
    {
        // The old platform has to be gone before the next is built: make_unique alone would
        // construct the new one while the old still lives, and the old one's destructor would run
        // last.
        platform.reset();
        platform = std::make_unique<SCRIPTEDPLATFORM>(SCRIPT{.DELIVERIES = std::move(deliveries)});
        STARTUP();
    }
    // Counts requests, not bytes, and includes those that failed or delivered nothing. Needs a
    // start() first, as the platform pointer is null until then.
    int reads() const { return platform->record().READS; }
    // The bytes of the current delivery that no operation has consumed.
    static std::string unread()
    {
        // Built from a pointer and a length, so a zero byte in the data would not cut the string
        // short. The subtraction relies on NEXTPOS <= FILLED.
        return {reinterpret_cast<const char*>(INPUT.DATA) + INPUT.NEXTPOS,
                static_cast<size_t>(INPUT.FILLED - INPUT.NEXTPOS)};
    }
    std::unique_ptr<SCRIPTEDPLATFORM> platform;
};

// One READINT on one delivery.
struct TOKENCASE {
    const char* NAME;
    std::string LINE;
    // 0 wherever CODE is 106: a token that is no valid number leaves no partial value, so "12a"
    // gives 0 and not 12.
    int32_t VALUE;
    int16_t CODE;       // INOUTRES afterwards
    std::string UNREAD; // what the next operation finds
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// TOKENCASE; without it a failure would print the struct's raw bytes.
void PrintTo(const TOKENCASE& c, std::ostream* out)
{
    *out << c.NAME;
}

// The limits differ by notation. Hexadecimal may fill all 32 bits, so $80000000 is INT32_MIN,
// while a decimal is held to 2147483647 before its sign counts, so -2147483648 gives 106. A sign
// goes before the dollar: -$10 is -16. Literals such as "\xB5" "12 3" are split because a hex
// escape would otherwise take the digits after it as its own.
std::vector<TOKENCASE> TOKENCASES()
{
    // Exactly the 32 characters of a token that count. With a 5 behind them the value stays 0, yet
    // the 5 is consumed; with 31 zeros, "1x" puts the 1 in place 32 and the x in place 33, so the
    // value is 1 without a 106.
    const std::string zeros(32, '0');
    return {
        {"Decimal", "12\r\n", 12, 0, "\r\n"},
        {"PlusSign", "+12 x", 12, 0, " x"},
        {"BlanksAndTabsFirst", " \t 7  8\r\n", 7, 0, "  8\r\n"},
        {"LargestDecimal", "2147483647\r\n", 2147483647, 0, "\r\n"},
        {"MinusLargestDecimal", "-2147483647\r\n", -2147483647, 0, "\r\n"},
        {"HexMixedCase", "$fF\r\n", 255, 0, "\r\n"},
        {"HexAllOnesIsMinusOne", "$FFFFFFFF\r\n", -1, 0, "\r\n"},
        {"HexTopBitIsSmallest", "$80000000\r\n", INT32_MIN, 0, "\r\n"},
        {"HexNegated", "-$10\r\n", -16, 0, "\r\n"},
        {"HexLeadingZerosAreFree", "$000000001\r\n", 1, 0, "\r\n"},
        {"ThirtyThirdCharacterDropped", zeros + "5\r\n", 0, 0, "\r\n"},
        {"DroppedCharacterIsNotJudged", std::string(31, '0') + "1x\r\n", 1, 0, "\r\n"},
        {"LetterAfterDigits", "12a\r\n", 0, 106, "\r\n"},
        {"LoneMinus", "-\r\n", 0, 106, "\r\n"},
        {"LoneDollar", "$\r\n", 0, 106, "\r\n"},
        {"SignWithoutDigits", "-$ 1\r\n", 0, 106, " 1\r\n"},
        {"TwoSigns", "+-1\r\n", 0, 106, "\r\n"},
        {"SignThenBlank", "+ 5\r\n", 0, 106, " 5\r\n"},
        {"HexTooWide", "$100000000\r\n", 0, 106, "\r\n"},
        {"HexBadDigit", "$1G\r\n", 0, 106, "\r\n"},
        {"DecimalTooLarge", "2147483648\r\n", 0, 106, "\r\n"},
        {"SmallestDecimalTooLarge", "-2147483648\r\n", 0, 106, "\r\n"},
        {"HighByteIsATokenCharacter", "\xB5" "12 3\r\n", 0, 106, " 3\r\n"},
        {"TokenEndsAtByte26", "7\x1a" "8", 7, 0, "\x1a" "8"},
    };
}

class TOKENS : public INPUTTEST, public ::testing::WithParamInterface<TOKENCASE> {};

// Every case holds its token and the byte that stops it in one delivery, which is why a single
// read request must do.
TEST_P(TOKENS, ValueOrCode106AndTheByteAfterStays)
{
    const TOKENCASE& c = GetParam();
    start({{c.LINE}});
    EXPECT_EQ(READINT(INPUT), c.VALUE);
    EXPECT_EQ(INOUTRES, c.CODE);
    // True for the 106 cases too: it tells that characters were there to read, not that they made
    // a number.
    EXPECT_TRUE(TOKENFOUND());
    EXPECT_EQ(unread(), c.UNREAD);
    EXPECT_EQ(reads(), 1);
}

// The generated names become part of the test names, so GoogleTest needs them unique within the
// table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(READINT, TOKENS, ::testing::ValuesIn(TOKENCASES()), CASENAME());

// A run of operations on scripted deliveries. OPS: I READINT, C READCHAR,
// U READCHARACTER, S SKIPLINE, A ATLINEEND, E INPUTENDED, T TOKENFOUND,
// F CHARFOUND, Z ATINPUTEND; every letter but S adds its result to the
// results.
struct SEQUENCECASE {
    const char* NAME;
    // Handed out one per read request; {.FAILURE = n} makes that request fail with code n. Once
    // the list is used up, requests deliver nothing, so an empty list is an input that has already
    // ended.
    std::vector<DELIVERY> DELIVERIES;
    const char* OPS;
    // Truth values stand as 0 and 1 and characters as their byte codes, so one vector holds all
    // kinds of result. With S in OPS it is shorter than OPS.
    std::vector<int32_t> RESULTS;
    // Requests at the end count as well: two READINTs on an empty input make 2, since the end is
    // asked for again and not remembered.
    int READS;
    int16_t CODE = 0; // INOUTRES at the end
};

void PrintTo(const SEQUENCECASE& c, std::ostream* out)
{
    *out << c.NAME;
}

// A character's bytes as READCHARACTER packs them, first byte highest.
constexpr int32_t PACKED(uint32_t bytes)
{
    // Four-byte characters exceed INT32_MAX, 0xF09D849E for one, and a braced list rejects such a
    // narrowing without a cast. The test casts READCHARACTER's result the same way, so equal bit
    // patterns compare equal.
    return static_cast<int32_t>(bytes);
}

// The request counts pin when the layer must look further. In "BlanksThenEnd" READINT uses up the
// blanks with request 1 and meets the end with request 2, INPUTENDED asks nothing, and ATLINEEND
// makes request 3. ATINPUTEND makes no request, so on a fresh input it answers false.
std::vector<SEQUENCECASE> SEQUENCECASES()
{
    // Some rows show effects that are easy to miss. In "EmptyAnswerLineSkipsTheNextLine" READCHAR
    // takes the CR itself, so SKIPLINE runs on to the CR after "no" and the next character is z.
    // In "NothingIsReadAfterAFailure" the first ATLINEEND meets the failing request and is true;
    // the last finds the code already pending and is false. A failed request is not the end of
    // input, so INPUTENDED stays false in "FailedRequestEndsTheToken".
    return {
        // Numbers and line ends.
        {"SkipLineTakesCrLf", {{"12\r\n"}, {"x"}}, "ISC", {12, 'x'}, 2},
        {"SecondNumberLeavesTheCr", {{"7 8\r\n"}}, "IIA", {7, 8, true}, 1},
        {"LoneCrIsSkippedLikeABlank", {{"12\r34\r\n"}}, "IIC", {12, 34, '\r'}, 1},
        {"EmptyLinesCrossReadRequests", {{"\r\n"}, {"\r\n"}, {"42\r\n"}}, "IT", {42, true}, 3},
        {"NumberSplitBetweenDeliveries", {{"1"}, {"2\r\n"}}, "IA", {12, true}, 2},
        {"TokenOverAFullDelivery", {{std::string(127, ' ') + "1"}, {"2\r\n"}}, "I", {12}, 2},
        {"LongTokenOverDeliveries", {{std::string(128, '0')}, {"07\r\n"}}, "IIT", {0, 0, false}, 3},
        // A byte 26 in the data against the end of input.
        {"Byte26InDataStopsReadIntOnly", {{" \x1a" "5\r\n"}}, "ITCIE", {0, false, 26, 5, false}, 1},
        {"Byte26InDataStopsSkipLine", {{"ab\x1a\r\n"}}, "SCC", {26, '\r'}, 1},
        // ATINPUTEND: the end of input, or a byte 26 that READINT, SKIPLINE
        // and ATLINEEND stop at; it looks, and reads nothing.
        {"Byte26EndsTheLoops", {{"7\r\n\x1a\r\n12\r\n"}}, "ISZITSZ", {7, true, 0, false, true}, 1},
        {"Byte26EndsADosFile", {{"7\r\n12\r\n\x1a"}}, "ISZISZIZ", {7, false, 12, true, 0, true}, 1},
        {"AtInputEndReadsNothing", {{"5\r\n"}}, "ZISZ", {false, 5, false}, 1},
        {"AtInputEndAtTheEnd", {}, "IZ", {0, true}, 1},
        {"Byte26TakenByReadCharIsPassed", {{"\x1a" "x"}}, "AZCZ", {true, true, 26, false}, 1},
        {"BlanksThenEnd", {{"  \t\r\n"}}, "ITEA", {0, false, true, true}, 3},
        {"ReadIntAtTheEnd", {}, "IITE", {0, 0, false, true}, 2},
        {"EmptyDeliveryIsTheEnd", {{""}, {"5\r\n"}}, "EIEI", {false, 0, true, 5}, 2},
        {"ZeroIsAToken", {{"0\r\n"}}, "IT", {0, true}, 1},
        // Characters and the line-end test.
        {"ReadCharOnALineThenTheEnd", {{"a\r\n"}}, "CCCECC", {'a', '\r', '\n', false, 26, 26}, 3},
        {"AtLineEndOnEmptyLineConsumesNothing", {{"\r\n"}}, "AACA", {true, true, '\r', false}, 1},
        {"AtLineEndOnByte26InData", {{"\x1a" "x"}}, "ACA", {true, 26, false}, 1},
        {"CharFoundTellsByte26InDataFromTheEnd", {{"\x1a"}}, "CFCF", {26, true, 26, false}, 2},
        {"AtLineEndAtTheEnd", {}, "AE", {true, true}, 1},
        {"AtLineEndWaitsForALine", {{"x"}}, "A", {false}, 1},
        // Characters as UTF-8 counts them: well-formed sequences, else the
        // longest start of one, else single bytes.
        {"Utf8TwoByteLetters", {{"\xce\xb1\xce\xb2\r\n"}}, "UUA", {PACKED(0xCEB1), PACKED(0xCEB2), true}, 1},
        {"Utf8ThreeAndFourBytes", {{"\xe2\x82\xac\xf0\x9d\x84\x9e"}}, "UU",
         {PACKED(0xE282AC), PACKED(0xF09D849E)}, 1},
        {"Utf8AsciiIsItsByte", {{"a \t\r\n"}}, "UUUU", {'a', ' ', '\t', '\r'}, 1},
        {"Utf8LetterSplitAcrossDeliveries", {{"a\xce"}, {"\xb1\r\n"}}, "UUA",
         {'a', PACKED(0xCEB1), true}, 2},
        {"Utf8FourBytesSplitAcrossDeliveries", {{"\xf0\x9d"}, {"\x84"}, {"\x9e!"}}, "UU",
         {PACKED(0xF09D849E), '!'}, 3},
        {"Utf8LoneContinuationBytes", {{"\x80\xbf\xce\xb1\x80"}}, "UUUU",
         {0x80, 0xBF, PACKED(0xCEB1), 0x80}, 1},
        {"Utf8TruncatedAtTheLineEnd", {{"\xe2\x82\r\n"}}, "UCC", {PACKED(0xE282), '\r', '\n'}, 1},
        {"Utf8TruncatedBeforeALoneLf", {{"\xce\n"}}, "UU", {0xCE, '\n'}, 1},
        {"Utf8TruncatedBeforeByte26", {{"\xce\x1a"}}, "UC", {0xCE, 26}, 1},
        {"Utf8TruncatedAtTheEndOfInput", {{"\xf0\x9f\x98"}}, "UFUF",
         {PACKED(0xF09F98), true, 26, false}, 3},
        {"Utf8TruncatedByAnotherLead", {{"\xce\xce\xb1"}}, "UU", {0xCE, PACKED(0xCEB1)}, 1},
        {"Utf8TruncatedByAnAsciiByte", {{"\xe2\x82x"}}, "UU", {PACKED(0xE282), 'x'}, 1},
        {"Utf8OverlongTwoBytes", {{"\xc0\xaf\xc1\xbf"}}, "UUUU", {0xC0, 0xAF, 0xC1, 0xBF}, 1},
        {"Utf8OverlongThreeBytes", {{"\xe0\x9f\xbf"}}, "UUU", {0xE0, 0x9F, 0xBF}, 1},
        {"Utf8OverlongFourBytes", {{"\xf0\x8f\xbf\xbf"}}, "UUUU", {0xF0, 0x8F, 0xBF, 0xBF}, 1},
        {"Utf8ShortestFormsAtTheLimits", {{"\xc2\x80\xe0\xa0\x80\xf0\x90\x80\x80"}}, "UUU",
         {PACKED(0xC280), PACKED(0xE0A080), PACKED(0xF0908080)}, 1},
        {"Utf8Surrogate", {{"\xed\xa0\x80"}}, "UUU", {0xED, 0xA0, 0x80}, 1},
        {"Utf8LastBeforeTheSurrogates", {{"\xed\x9f\xbf"}}, "U", {PACKED(0xED9FBF)}, 1},
        {"Utf8HighestCharacter", {{"\xf4\x8f\xbf\xbf"}}, "U", {PACKED(0xF48FBFBF)}, 1},
        {"Utf8PastTheHighestCharacter", {{"\xf4\x90\x80\x80"}}, "UUUU", {0xF4, 0x90, 0x80, 0x80}, 1},
        {"Utf8BytesF5ToFF", {{"\xf5\x80\xf8\x88\xff\xfe"}}, "UUUUUU",
         {0xF5, 0x80, 0xF8, 0x88, 0xFF, 0xFE}, 1},
        {"Utf8CharacterAtTheEndIs26", {}, "UFE", {26, false, true}, 1},
        // A UTF-8 byte order mark at the very start of the input is no
        // character, in whatever pieces it comes; anywhere else it is one.
        {"MarkAtTheStartIsNoCharacter", {{"\xef\xbb\xbf" "a\r\n"}}, "CC", {'a', '\r'}, 1},
        {"MarkAloneWaitsForWhatFollows", {{"\xef\xbb\xbf"}, {"7\r\n"}}, "IT", {7, true}, 2},
        {"MarkSplitAcrossDeliveries", {{"\xef"}, {"\xbb"}, {"\xbf" "a"}}, "C", {'a'}, 3},
        {"MarkBegunThenOtherBytes", {{"\xef\xbb"}, {"x"}}, "CCC", {0xEF, 0xBB, 'x'}, 2},
        {"MarkBegunThenTheEnd", {{"\xef"}}, "CFCF", {0xEF, true, 26, false}, 3},
        {"MarkAloneThenTheEnd", {{"\xef\xbb\xbf"}}, "CFE", {26, false, true}, 2},
        {"MarkBegunThenAFailure", {{"\xef"}, {.FAILURE = 5}}, "CF", {26, false}, 2, 5},
        {"SecondMarkIsACharacter", {{"\xef\xbb\xbf\xef\xbb\xbf"}}, "U", {PACKED(0xEFBBBF)}, 1},
        {"MarkAfterTheFirstDeliveryIsACharacter", {{"a"}, {"\xef\xbb\xbf"}}, "CU",
         {'a', PACKED(0xEFBBBF)}, 2},
        // SKIPLINE.
        {"OnlyCrEndsALine", {{"ab\nx\r\n"}, {"y"}}, "SC", {'y'}, 2},
        {"SkipLineAtTheEndConsumesNothing", {}, "SSE", {true}, 2},
        {"SkipLineLooksForLfInNextDelivery", {{"a\r"}, {"\nb"}}, "CSC", {'a', 'b'}, 2},
        {"SkipLineKeepsNextDeliveryWithoutLf", {{"a\r"}, {"x\r\n"}}, "CSC", {'a', 'x'}, 2},
        {"EmptyAnswerLineSkipsTheNextLine", {{"\r\n"}, {"no\r\n"}, {"z\r\n"}}, "CSC",
         {'\r', 'z'}, 3},
        // A failed read request: its code, and the peek sees the end.
        {"FailedRequestEndsTheToken", {{"1"}, {.FAILURE = 5}}, "IE", {1, false}, 2, 5},
        {"FailedRequestReadsAs26", {{.FAILURE = 9}}, "CF", {26, false}, 1, 9},
        {"NothingIsReadAfterAFailure", {{.FAILURE = 9}, {"5\r\n"}}, "AICA",
         {true, 0, 26, false}, 1, 9},
        {"Code106StopsLaterReads", {{"x 5\r\n"}}, "IIC", {0, 0, 26}, 1, 106},
    };
}

class SEQUENCES : public INPUTTEST, public ::testing::WithParamInterface<SEQUENCECASE> {};

// Plays OPS from left to right against one start of the layer, so each operation finds the buffer
// and the codes as the one before left them.
TEST_P(SEQUENCES, ResultsAndReadRequests)
{
    const SEQUENCECASE& c = GetParam();
    start(c.DELIVERIES);
    std::vector<int32_t> results;
    for (const char* op = c.OPS; *op != '\0'; ++op) {
        switch (*op) {
        case 'I': results.push_back(READINT(INPUT)); break;
        case 'C': results.push_back(READCHAR(INPUT)); break;
        case 'U': results.push_back(static_cast<int32_t>(READCHARACTER(INPUT))); break;
        // Has no result to add; its effect shows in what the following letters find and in the
        // request count.
        case 'S': SKIPLINE(INPUT); break;
        case 'A': results.push_back(ATLINEEND(INPUT)); break;
        case 'E': results.push_back(INPUTENDED()); break;
        case 'T': results.push_back(TOKENFOUND()); break;
        case 'F': results.push_back(CHARFOUND()); break;
        case 'Z': results.push_back(ATINPUTEND(INPUT)); break;
        // FAIL() leaves the test at once, so a mistyped letter in OPS cannot pass as a step that
        // did nothing.
        default: FAIL() << "unknown operation " << *op;
        }
        // Fatal, and checked after each step: with NEXTPOS past FILLED the later operations would
        // be working on bytes that were not delivered.
        ASSERT_LE(INPUT.NEXTPOS, INPUT.FILLED);
    }
    EXPECT_EQ(results, c.RESULTS);
    EXPECT_EQ(reads(), c.READS);
    EXPECT_EQ(INOUTRES, c.CODE);
}

INSTANTIATE_TEST_SUITE_P(INPUT, SEQUENCES, ::testing::ValuesIn(SEQUENCECASES()), CASENAME());

// Each operation's neutral result, consuming and reading nothing.
struct NEUTRALCASE {
    const char* NAME;
    // A plain function pointer, so the lambdas in the table may capture nothing and must return
    // exactly int32_t; hence the conversions there.
    int32_t (*OPERATION)();
    int32_t RESULT;
};

void PrintTo(const NEUTRALCASE& c, std::ostream* out)
{
    *out << c.NAME;
}

// ATLINEEND is false here although it is true at the end of input: a pending code is no line end.
// SKIPLINE returns nothing, so its lambda supplies -1 itself, and for that row the checks on
// INOUTRES and the request count carry the test.
const NEUTRALCASE NEUTRALCASES[] = {
    {"ReadInt", [] { return READINT(INPUT); }, 0},
    {"ReadChar", [] { return int32_t{READCHAR(INPUT)}; }, 26},
    {"ReadCharacter", [] { return static_cast<int32_t>(READCHARACTER(INPUT)); }, 26},
    {"AtLineEnd", [] { return int32_t{ATLINEEND(INPUT)}; }, false},
    {"SkipLine", [] { SKIPLINE(INPUT); return int32_t{-1}; }, -1},
};

class NEUTRAL : public INPUTTEST, public ::testing::WithParamInterface<NEUTRALCASE> {};

TEST_P(NEUTRAL, PendingFailureIsKept)
{
    start({{"5\r\n"}});
    // Any code but 0 counts as pending. It is set after start(), with a line waiting on the
    // platform, so a count of 0 requests shows that the operation did not ask for it.
    INOUTRES = 7;
    EXPECT_EQ(GetParam().OPERATION(), GetParam().RESULT);
    EXPECT_EQ(INOUTRES, 7);
    EXPECT_EQ(reads(), 0);
}

TEST_P(NEUTRAL, Code104WhenNotOpenForInput)
{
    for (uint16_t mode : {MODECLOSED, MODEOUTPUT, MODEINOUT}) {
        // Started anew for each mode: a 104 still pending from the round before would by itself
        // make the operation neutral, and the mode would go untested.
        start({{"5\r\n"}});
        // Has to follow start(), which opens INPUT for reading.
        INPUT.MODE = mode;
        EXPECT_EQ(GetParam().OPERATION(), GetParam().RESULT) << std::hex << mode;
        EXPECT_EQ(INOUTRES, 104) << std::hex << mode;
        EXPECT_EQ(reads(), 0) << std::hex << mode;
    }
}

// Runs both tests above on each of the five operations.
INSTANTIATE_TEST_SUITE_P(INPUT, NEUTRAL, ::testing::ValuesIn(NEUTRALCASES), CASENAME());

TEST_F(INPUTTEST, OpeningReadsNothingAndClosingDropsTheBuffer)
{
    start({{"12 34\r\n"}, {"56\r\n"}});
    EXPECT_EQ(reads(), 0);
    EXPECT_EQ(READINT(INPUT), 12);
    // At this point " 34" is still in the buffer and "56" has not been asked for. The READINT that
    // follows must find neither, so the request count stays at 1.
    CLOSEFORREADING(INPUT);
    EXPECT_EQ(INPUT.MODE, MODECLOSED);
    EXPECT_EQ(READINT(INPUT), 0);
    EXPECT_EQ(INOUTRES, 104);
    EXPECT_EQ(reads(), 1);
}

// The loop that reads numbers until there are none ends at a byte 26;
// OUTPUT, not open for reading, is at no end of input.
TEST_F(INPUTTEST, NoMoreNumbersAtAByte26)
{
    start({{"7 \x1A"}});
    EXPECT_FALSE(NOMORENUMBERS()); // nothing read yet
    EXPECT_EQ(READINT(INPUT), 7);
    // What remains is a blank and the byte 26. The blank comes next, and the question does not
    // look past it.
    EXPECT_FALSE(NOMORENUMBERS());
    // Skips the blank and stops before the byte 26 without a token, so its result is no number of
    // the input. A loop on NOMORENUMBERS has to allow for such a last read.
    READINT(INPUT);
    EXPECT_TRUE(NOMORENUMBERS());
    EXPECT_FALSE(ATINPUTEND(OUTPUT));
}

TEST_F(INPUTTEST, EndOfInputAnswerStartsAfreshWithEachRun)
{
    // No line end after the 1, so READINT must ask again to learn whether the token goes on. That
    // second request delivers nothing, which sets both answers with one call.
    start({{"1"}});
    READINT(INPUT);
    // Fatal because the checks after the second start prove nothing unless both answers were true
    // before it.
    ASSERT_TRUE(INPUTENDED() && TOKENFOUND());
    start({{"1\r\n"}});
    EXPECT_FALSE(INPUTENDED());
    EXPECT_FALSE(TOKENFOUND());
}

} // namespace
