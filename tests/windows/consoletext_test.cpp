// SPDX-License-Identifier: MIT
// Console text on Windows over scripted console reads and writes: UTF-16
// read from the console handed to the layer as UTF-8 in requests of its
// size, and the layer's UTF-8 made UTF-16 for the screen, across requests.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "consoletext.h"

namespace {
// Drives READCONSOLEUTF8 and UTF8TOWIDE through tables of cases, each case starting from a zeroed
// state that is then carried from call to call. For reads, the test points READS at the case's
// script, SCRIPTEDREAD plays it one entry per call, and NEXTREAD counts the calls. For writes,
// each piece of UTF-8 is converted in turn and compared with the units expected from it alone.
// ENDED and FAILED are markers recognised by their text, so no case can use them as input.
const std::wstring ENDED = L"<ended>";
const std::wstring FAILED = L"<failed>"; // failure code 6
const std::string REPLACED = "\xEF\xBF\xBD"; // U+FFFD in UTF-8

struct READCASE {
    const char* NAME;
    std::vector<std::wstring> READS; // what the console reads give, in order
    std::vector<std::string> WANTS;  // what each request of the layer gets
    // Counts reads answered with the end too, so a one-line case has 2.
    size_t READSMADE;
    // At most 128, the size of the test's buffer.
    uint16_t MAX = 128;
    int32_t LASTCODE = 0; // what the request after WANTS gets (0: the end)
};

std::ostream& operator<<(std::ostream& out, const READCASE& c)
{
    return out << c.NAME;
}

// The reader is a plain function without a context argument, so its script and position live here
// and must be set before each case.
const std::vector<std::wstring>* READS;
size_t NEXTREAD;
uint16_t LAYERMAX; // the bytes each request of the case asks for

RAWDELIVERY SCRIPTEDREAD(wchar_t* into, uint16_t max)
{
    if (NEXTREAD >= READS->size() || (*READS)[NEXTREAD] == ENDED) {
        // The end is counted as well, and it does not stay: entries after ENDED would still be
        // delivered.
        ++NEXTREAD;
        return {0, true};
    }
    EXPECT_LE(max, LAYERMAX) << "a console read asked for more units than the request has room for bytes";
    const std::wstring& read = (*READS)[NEXTREAD++];
    if (read == FAILED)
        return {-6, false};
    EXPECT_LE(read.size(), max) << "a console read asked for fewer units than scripted";
    std::memcpy(into, read.data(), read.size() * sizeof(wchar_t));
    return {static_cast<int32_t>(read.size()), false};
}

const std::wstring HUNDREDGREEK(100, L'\x03B1');
std::string utf8(const char* text, size_t times = 1)
{
    std::string all;
    for (size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

// READSMADE shows when held bytes spare a read. The hundred Greek letters make 200 bytes: the
// first request takes 128 (64 letters), the second the other 72 and the line end without a new
// read, and the third meets the end, so 2 reads.
std::vector<READCASE> READCASES()
{
    return {
        {"GreekWithAccentsIsUtf8", {L"\x03B1\x03AD\x03B1\r\n"}, {"\xCE\xB1\xCE\xAD\xCE\xB1\r\n"}, 2},
        {"CtrlZLineStaysAsTyped", {L"\x1A\r\n"}, {"\x1A\r\n"}, 2},
        {"ThreeAndFourByteCharacters", {L"\x20AC\xD834\xDD1E\r\n"}, {"\xE2\x82\xAC\xF0\x9D\x84\x9E\r\n"}, 2},
        {"WhatARequestHasNoRoomForWaitsForTheNext", {HUNDREDGREEK + L"\r\n"},
         {utf8("\xCE\xB1", 64), utf8("\xCE\xB1", 36) + "\r\n"}, 2},
        {"ARequestAsksNoMoreUnitsThanBytes", {L"ab", L"\x03B1\r", L"\n"}, {"ab", "\xCE\xB1", "\r", "\n"}, 4, 2},
        {"HeldBytesGoOutInRequestsOfTheirSize", {L"\x03B1", L"\x03B2"}, {"\xCE", "\xB1", "\xCE", "\xB2"}, 3, 1},
        {"APairSplitBetweenReadsIsOneCharacter", {L"a\xD834", L"\xDD1E\r\n"},
         {"a", "\xF0\x9D\x84\x9E\r\n"}, 3},
        {"AReadOfAHighHalfAloneReadsOn", {L"\xD834", L"\xDD1E\r\n"}, {"\xF0\x9D\x84\x9E\r\n"}, 3},
        {"AHighHalfWithoutItsLowHalfIsReplaced", {L"\xD834x\r\n"}, {REPLACED + "x\r\n"}, 2},
        {"ALowHalfAloneIsReplaced", {L"\xDD1Ex\r\n"}, {REPLACED + "x\r\n"}, 2},
        {"TheEndPassesThrough", {L"a\r\n", ENDED}, {"a\r\n"}, 2},
        {"AHighHalfAtTheEndIsReplaced", {L"a\xD834", ENDED}, {"a", REPLACED}, 3},
        {"AFailurePassesItsCode", {FAILED}, {}, 1, 128, -6},
    };
}

class CONSOLEREADS : public ::testing::TestWithParam<READCASE> {};

TEST_P(CONSOLEREADS, RequestsGetUtf8)
{
    const READCASE& c = GetParam();
    READS = &c.READS;
    NEXTREAD = 0;
    LAYERMAX = c.MAX;
    CONSOLEREAD state = {};
    // One request more than WANTS, to see the end or the failure code that follows the last bytes.
    for (size_t i = 0; i <= c.WANTS.size(); ++i) {
        uint8_t into[128];
        // The fill makes a byte written beyond the returned count visible.
        std::memset(into, 0xEE, sizeof into);
        RAWDELIVERY got = READCONSOLEUTF8(state, SCRIPTEDREAD, into, c.MAX);
        if (i == c.WANTS.size()) {
            EXPECT_EQ(got.COUNT, c.LASTCODE) << "the request after the last bytes";
            break;
        }
        // Stops the test here, as the count is next used as a length and an index.
        ASSERT_EQ(got.COUNT, static_cast<int32_t>(c.WANTS[i].size())) << "request " << i;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(into), static_cast<size_t>(got.COUNT)), c.WANTS[i])
            << "request " << i;
        if (got.COUNT < static_cast<int32_t>(sizeof into)) {
            EXPECT_EQ(into[got.COUNT], 0xEE) << "request " << i << " wrote past its count";
        }
    }
    EXPECT_EQ(NEXTREAD, c.READSMADE);
}

INSTANTIATE_TEST_SUITE_P(Cases, CONSOLEREADS, ::testing::ValuesIn(READCASES()), CASENAME());

struct WRITECASE {
    const char* NAME;
    std::vector<std::string> WRITES;  // the layer's writes, in order
    std::vector<std::wstring> WANTS;  // the units each gives the screen
    bool LAST = false;                // the last write is the program's last
};

std::ostream& operator<<(std::ostream& out, const WRITECASE& c)
{
    return out << c.NAME;
}

const std::wstring R = L"\xFFFD";

// A hex escape swallows every hex digit after it, so the text following one here starts with x or
// y.
std::vector<WRITECASE> WRITECASES()
{
    return {
        {"AsciiAsItIs", {"Dose mia : \r\n"}, {L"Dose mia : \r\n"}},
        {"GreekEuroAndAPair", {"\xCE\xB1\xCE\xAD\xE2\x82\xAC\xF0\x9D\x84\x9E"},
         {L"\x03B1\x03AD\x20AC\xD834\xDD1E"}},
        {"ASequenceCutByAWriteEndsInTheNext", {"x\xCE", "\xB1y"}, {L"x", L"\x03B1y"}},
        {"AFourByteSequenceCutTwice", {"\xF0\x9D", "\x84", "\x9Ey"}, {L"", L"", L"\xD834\xDD1Ey"}},
        {"EachMaximalIllFormedPartIsReplaced", {"\xE2\x82x\xC0\xAF\xED\xA0\x80\xF4\x90\xFF"},
         {R + L"x" + R + R + R + R + R + R + R + R}},
        {"ACutSequenceBeforeAnAsciiByteIsReplaced", {"\xE2\x82", "x"}, {L"", R + L"x"}},
        {"ACutSequenceAtTheLastWriteIsReplaced", {"a\xCE"}, {L"a" + R}, true},
    };
}

class CONSOLEWRITES : public ::testing::TestWithParam<WRITECASE> {};

TEST_P(CONSOLEWRITES, WritesGetUtf16)
{
    const WRITECASE& c = GetParam();
    CONSOLEWRITE state = {};
    for (size_t i = 0; i < c.WRITES.size(); ++i) {
        const std::string& bytes = c.WRITES[i];
        // Units can outnumber the bytes of one write: "\x9Ey" is 2 bytes but completes a pair and
        // adds a letter, 3 units. The extra element is a guard that must stay untouched.
        std::vector<wchar_t> into(WIDEUNITSFOR(static_cast<uint16_t>(bytes.size())) + 1, L'\x2222');
        // Only the final write of a LAST case is flagged. There the cut "\xCE" becomes U+FFFD at
        // once; unflagged, it waits for the next write.
        bool last = c.LAST && i + 1 == c.WRITES.size();
        uint16_t made = UTF8TOWIDE(state, reinterpret_cast<const uint8_t*>(bytes.data()),
                                   static_cast<uint16_t>(bytes.size()), into.data(), last);
        EXPECT_EQ(std::wstring(into.data(), made), c.WANTS[i]) << "write " << i;
        EXPECT_EQ(into.back(), L'\x2222') << "write " << i << " went past its room";
    }
    EXPECT_EQ(state.PENDINGCOUNT, 0) << "bytes left waiting after the writes";
}

INSTANTIATE_TEST_SUITE_P(Cases, CONSOLEWRITES, ::testing::ValuesIn(WRITECASES()), CASENAME());
} // namespace
