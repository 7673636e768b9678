// SPDX-License-Identifier: MIT
// The output half of the console layer on a scripted platform: field
// widths, integer texts, when the buffer is handed over, and failures.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <arithmeum/console.h>

#include "case_name.h"
#include "layer.h"
#include "scripted_platform.h"

namespace {

// Open OUTPUT on a scripted platform; the test's writes follow.
class OUTPUTTEST : public ::testing::Test {
protected:
    // Runs before each test through SetUp, and again in tests that need their own script. The
    // platform has to exist before OPENFORWRITING, and INOUTRES is cleared because a code left by
    // an earlier test would still be pending.
    void open(SCRIPT script = {})
    {
        // The old platform goes first: a plain assignment would build the new one while the old
        // one still existed.
        platform.reset();
        platform = std::make_unique<SCRIPTEDPLATFORM>(std::move(script));
        INOUTRES = 0;
        OPENFORWRITING(OUTPUT);
    }
    // Everything handed over once OUTPUT is closed.
    std::string closed()
    {
        // Closing comes before reading the record, since on a file the last bytes, fewer than a
        // full buffer, are handed over only then.
        CLOSEFORWRITING(OUTPUT);
        return platform->record().ALLWRITTEN();
    }
    const RECORD& record() const { return platform->record(); }
    void SetUp() override { open(); }
    // A test may have closed OUTPUT already through closed(). This close still finds the platform
    // in place, because members are destroyed after TearDown.
    void TearDown() override { CLOSEFORWRITING(OUTPUT); }
    std::unique_ptr<SCRIPTEDPLATFORM> platform;
};

struct FIELDCASE {
    const char* NAME;
    void (*WRITE)();
    // Null stands for 299 spaces and an x, which the test body builds.
    const char* TEXT;
};

const FIELDCASE FIELDCASES[] = {
    {"TextWidthZero", [] { WRITETEXT(OUTPUT, "abc", 0); }, "abc"},
    {"TextWidthShort", [] { WRITETEXT(OUTPUT, "abc", 2); }, "abc"},
    {"TextWidthExact", [] { WRITETEXT(OUTPUT, "abc", 3); }, "abc"},
    {"TextWidthNegative", [] { WRITETEXT(OUTPUT, "abc", -3); }, "abc"},
    {"TextWidthWider", [] { WRITETEXT(OUTPUT, "abc", 5); }, "  abc"},
    {"EmptyTextFills", [] { WRITETEXT(OUTPUT, "", 3); }, "   "},
    {"TextWiderThanBuffer", [] { WRITETEXT(OUTPUT, "x", 300); }, nullptr},
    {"CharWidthZero", [] { WRITECHAR(OUTPUT, 'x', 0); }, "x"},
    {"CharWidthOne", [] { WRITECHAR(OUTPUT, 'x', 1); }, "x"},
    {"CharWidthNegative", [] { WRITECHAR(OUTPUT, 'x', -1); }, "x"},
    {"CharWidthThree", [] { WRITECHAR(OUTPUT, 'x', 3); }, "  x"},
    {"CharacterOneByte", [] { WRITECHARACTER(OUTPUT, 'x', 3); }, "  x"},
    {"CharacterTwoBytes", [] { WRITECHARACTER(OUTPUT, 0xCE91); }, "\xce\x91"},
    {"CharacterThreeBytes", [] { WRITECHARACTER(OUTPUT, 0xE282AC); }, "\xe2\x82\xac"},
    {"CharacterFourBytes", [] { WRITECHARACTER(OUTPUT, 0xF09D849E); }, "\xf0\x9d\x84\x9e"},
    {"CharacterWidthCountsBytes", [] { WRITECHARACTER(OUTPUT, 0xCE91, 3); }, " \xce\x91"},
    {"IntZero", [] { WRITEINT(OUTPUT, 0, 0); }, "0"},
    {"IntNegativeFilled", [] { WRITEINT(OUTPUT, -5, 4); }, "  -5"},
    {"IntLongerThanWidth", [] { WRITEINT(OUTPUT, 12345, 3); }, "12345"},
    {"IntSmallest16", [] { WRITEINT(OUTPUT, -32768, 7); }, " -32768"},
    {"IntSmallest32", [] { WRITEINT(OUTPUT, INT32_MIN, 0); }, "-2147483648"},
    {"IntLargest32", [] { WRITEINT(OUTPUT, INT32_MAX, 11); }, " 2147483647"},
    {"LineEnd", [] { ENDLINE(OUTPUT); }, "\r\n"},
};

class FIELDS : public OUTPUTTEST, public ::testing::WithParamInterface<FIELDCASE> {};

TEST_P(FIELDS, WritesExactText)
{
    GetParam().WRITE();
    // These 300 bytes take two full buffers of 128 and 44 bytes more, so the filling has to carry
    // on across hand-overs.
    std::string expected = GetParam().TEXT ? GetParam().TEXT : std::string(299, ' ') + "x";
    EXPECT_EQ(closed(), expected);
    EXPECT_EQ(INOUTRES, 0);
}

INSTANTIATE_TEST_SUITE_P(OUTPUT, FIELDS, ::testing::ValuesIn(FIELDCASES), CASENAME());

// Texts past 16 bits of length, and widths past the text: written whole,
// in 128-byte blocks, with the fill the width asks for.
struct LONGCASE {
    const char* NAME;
    size_t LENGTH;
    int16_t WIDTH;
};

const LONGCASE LONGCASES[] = {
    {"Longest16BitText", 65535, 0},
    {"Text64KiB", 65536, 0},
    {"Text64KiBAndOne", 65537, 0},
    {"Text200000", 200000, 0},
    {"Text64KiBInWidth5", 65536, 5},
    {"Text64KiBAndOneInWidest", 65537, INT16_MAX},
    {"WidestFieldPastAShortText", 5, INT16_MAX},
};

void PrintTo(const LONGCASE& c, std::ostream* out)
{
    *out << c.LENGTH << " bytes in width " << c.WIDTH;
}

class LONGTEXTS : public OUTPUTTEST, public ::testing::WithParamInterface<LONGCASE> {};

TEST_P(LONGTEXTS, AreWrittenWholeInBlocks)
{
    std::string text(GetParam().LENGTH, 'a');
    text.back() = 'z'; // the last byte is there, not only the count
    WRITETEXT(OUTPUT, text, GetParam().WIDTH);
    ENDSTATEMENT(OUTPUT);
    size_t width = static_cast<size_t>(GetParam().WIDTH);
    std::string expected = (width > text.size() ? std::string(width - text.size(), ' ') : "") + text;
    EXPECT_EQ(record().WRITES.size(), expected.size() / 128);
    EXPECT_TRUE(closed() == expected) << "not the text whole";
    EXPECT_EQ(INOUTRES, 0);
    for (const std::string& block : record().WRITES)
        EXPECT_LE(block.size(), 128u);
}

INSTANTIATE_TEST_SUITE_P(OUTPUT, LONGTEXTS, ::testing::ValuesIn(LONGCASES), CASENAME());

// A zero byte is a byte of the character: the one byte of 0, the low one
// of 0xC200.
TEST_F(OUTPUTTEST, CharacterKeepsItsZeroBytes)
{
    WRITECHARACTER(OUTPUT, 0);
    WRITECHARACTER(OUTPUT, 0xC200);
    EXPECT_EQ(closed(), std::string("\0\xc2\0", 3));
}

TEST_F(OUTPUTTEST, FileGetsWholeBlocksAndTheRestAtClosing)
{
    std::string line(50, 'a');
    // Each round adds 50 + 2 = 52 bytes, so blocks end inside lines: the first one ends 24 bytes
    // into the third line.
    for (int n = 0; n < 6; ++n) {
        WRITETEXT(OUTPUT, line);
        ENDLINE(OUTPUT);
    }
    EXPECT_EQ(record().WRITES.size(), 2u); // 312 bytes: two blocks so far
    std::string all = closed();
    ASSERT_EQ(record().WRITES.size(), 3u);
    EXPECT_EQ(record().WRITES[0].size(), 128u);
    EXPECT_EQ(record().WRITES[1].size(), 128u);
    EXPECT_EQ(record().WRITES[2].size(), 56u);
    EXPECT_EQ(all.size(), 312u);
    EXPECT_EQ(record().TERMINALQUESTIONS, 1);
}

TEST_F(OUTPUTTEST, TerminalGetsEveryStatementAtOnce)
{
    open({.TERMINAL = true});
    WRITETEXT(OUTPUT, "Dose : ");
    ENDSTATEMENT(OUTPUT);
    WRITETEXT(OUTPUT, "ab");
    WRITEINT(OUTPUT, 7, 3);
    ENDLINE(OUTPUT);
    ENDLINE(OUTPUT);
    // "ab" and the 7 in width 3 share one write because neither ends a statement. ENDLINE hands
    // over on a terminal by itself, without ENDSTATEMENT.
    std::vector<std::string> expected = {"Dose : ", "ab  7\r\n", "\r\n"};
    EXPECT_EQ(record().WRITES, expected);
    closed();
    EXPECT_EQ(record().WRITES.size(), 3u); // nothing left for closing
}

TEST_F(OUTPUTTEST, LineEndThatFillsTheBufferGoesOutAtOnce)
{
    for (bool terminal : {false, true}) {
        open({.TERMINAL = terminal});
        // 126 + 2 = 128: the full buffer goes out even on a file without waiting for another byte,
        // and on a terminal ENDLINE adds no second, empty write.
        WRITETEXT(OUTPUT, std::string(126, 'z'));
        ENDLINE(OUTPUT);
        ASSERT_EQ(record().WRITES.size(), 1u) << "terminal " << terminal;
        EXPECT_EQ(record().WRITES[0], std::string(126, 'z') + "\r\n");
        EXPECT_EQ(OUTPUT.NEXTPOS, 0);
    }
}

TEST_F(OUTPUTTEST, NothingIsWrittenWhileAFailureIsPending)
{
    open({.TERMINAL = true});
    INOUTRES = 7;
    WRITETEXT(OUTPUT, "abc", 5);
    WRITECHAR(OUTPUT, 'x');
    WRITEINT(OUTPUT, 12);
    ENDLINE(OUTPUT);
    EXPECT_EQ(OUTPUT.NEXTPOS, 0);
    EXPECT_TRUE(record().WRITES.empty());
    EXPECT_EQ(INOUTRES, 7);
}

TEST_F(OUTPUTTEST, ShortFileWriteIs101)
{
    open({.TERMINAL = false, .WRITERESULTS = {100}});
    WRITETEXT(OUTPUT, std::string(128, 'q'));
    EXPECT_EQ(INOUTRES, 101);
    EXPECT_EQ(record().WRITES.size(), 1u); // a file is not handed the rest
}

// A terminal that takes part of a write-out is handed the rest, request
// after request, until it has all or a request fails.
struct TERMINALSHORTCASE {
    const char* NAME;
    // A positive number is the count of bytes taken, a negative one a negated failure code. A
    // request after the end of the list takes all it is given.
    std::vector<int32_t> RESULTS; // forced results of the requests, in order
    std::vector<std::string> WRITES;
    int16_t CODE;
};

const TERMINALSHORTCASE TERMINALSHORTCASES[] = {
    {"CutOnceThenTheRest", {2}, {"he", "llo"}, 0},
    {"OneByteAtATime", {1, 1, 1, 1}, {"h", "e", "l", "l", "o"}, 0},
    {"FailureAfterACutKeepsItsCode", {3, -5}, {"hel", ""}, 5},
    // A request that takes nothing would be handed the rest for ever.
    {"ARequestTakingNothingIsAShortWrite", {2, TAKESNOTHING}, {"he", ""}, 101},
};

void PrintTo(const TERMINALSHORTCASE& c, std::ostream* out)
{
    *out << c.NAME;
}

class TERMINALSHORT : public OUTPUTTEST,
                      public ::testing::WithParamInterface<TERMINALSHORTCASE> {};

TEST_P(TERMINALSHORT, RestIsHandedOverUntilTakenOrFailed)
{
    open({.TERMINAL = true, .WRITERESULTS = GetParam().RESULTS});
    WRITETEXT(OUTPUT, "hello");
    ENDSTATEMENT(OUTPUT);
    EXPECT_EQ(record().WRITES, GetParam().WRITES);
    EXPECT_EQ(INOUTRES, GetParam().CODE);
    // The buffer is empty after a failure too: "lo" is dropped, not offered again at closing.
    EXPECT_EQ(OUTPUT.NEXTPOS, 0);
    closed();
    EXPECT_EQ(record().WRITES.size(), GetParam().WRITES.size()); // nothing repeated at closing
}

INSTANTIATE_TEST_SUITE_P(OUTPUT, TERMINALSHORT, ::testing::ValuesIn(TERMINALSHORTCASES), CASENAME());

TEST_F(OUTPUTTEST, FullBufferOnATerminalTakingFewBytesIsWrittenWhole)
{
    open({.TERMINAL = true, .WRITELIMIT = 5});
    std::string text(300, 'w');
    for (size_t i = 0; i < text.size(); i += 7)
        text[i] = static_cast<char>('a' + i % 26); // a lost or repeated piece shows
    for (size_t at = 0; at < text.size(); at += 100)
        WRITETEXT(OUTPUT, std::string_view(text).substr(at, 100));
    ENDLINE(OUTPUT);
    EXPECT_EQ(INOUTRES, 0);
    EXPECT_EQ(record().ALLWRITTEN(), text + "\r\n");
    // 128 bytes need 25 requests of 5 and one of 3. The last 46 bytes are 300 - 256 plus the line
    // end.
    EXPECT_EQ(record().WRITES.size(), 26u + 26u + 10u); // 128, 128 and 46 bytes, 5 at a time
}

TEST_F(OUTPUTTEST, FailedWriteKeepsItsCodeAndLaterBytesStillGoIn)
{
    open({.WRITERESULTS = {-28, -5}});
    WRITETEXT(OUTPUT, std::string(130, 'r'));
    EXPECT_EQ(INOUTRES, 28);
    EXPECT_EQ(OUTPUT.NEXTPOS, 2); // the bytes after the failed block are kept
    // A pending code would make the next WRITETEXT do nothing. Once it is cleared, the 2 bytes
    // kept and these 126 fill the buffer again.
    INOUTRES = 0;
    WRITETEXT(OUTPUT, std::string(126, 's'));
    EXPECT_EQ(INOUTRES, 5); // the next full block tried again, and failed again
}

TEST_F(OUTPUTTEST, WritingToAFileNotOpenForOutputIs105)
{
    CLOSEFORWRITING(OUTPUT);
    WRITETEXT(OUTPUT, "abc");
    EXPECT_EQ(INOUTRES, 105);
    // Cleared so that the second 105 has to come from ENDLINE itself.
    INOUTRES = 0;
    ENDLINE(OUTPUT);
    EXPECT_EQ(INOUTRES, 105);
    EXPECT_TRUE(record().WRITES.empty());
}

} // namespace
