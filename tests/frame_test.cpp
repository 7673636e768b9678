// SPDX-License-Identifier: MIT
// The program frame on a scripted platform: normal end, error stops, the
// report line, the break key and the checked division.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <arithmeum/console.h>

#include "case_name.h"
#include "report_line.h"
#include "scripted_platform.h"

namespace {

// Runs small programs against a scripted platform and checks the exit status, the bytes written
// and whether the events were given back. Each body is a lambda without captures, so what it
// shares with its test lives in static or namespace variables. A body that is to stop with a
// report first stores its own source line in REPORTLINE, from which the expected report is then
// built and compared with the end of the output.
int REPORTLINE; // the source line a routine below stops at

// The report goes out one byte per request, after everything buffered.
void EXPECTREPORTLAST(const RUN& run, const std::string& before, unsigned code)
{
    std::string report = REPORTTEXT(static_cast<int>(code), CONSOLE_UNIT, static_cast<unsigned>(REPORTLINE));
    EXPECT_EQ(run.RECORDED.ALLWRITTEN(), before + report);
    ASSERT_GE(run.RECORDED.WRITES.size(), report.size());
    for (size_t i = run.RECORDED.WRITES.size() - report.size(); i < run.RECORDED.WRITES.size(); ++i)
        EXPECT_EQ(run.RECORDED.WRITES[i].size(), 1u);
}

TEST(FRAME, NormalEndWritesWhatIsHeldAndNoReport)
{
    RUN run = RUNSCRIPTED(
        [] {
            STARTUP();
            WRITETEXT(OUTPUT, "bye");
            ENDLINE(OUTPUT);
            IOCHECK();
            ENDPROGRAM(0);
        },
        {});
    EXPECT_EQ(run.STATUS, 0);
    EXPECT_EQ(run.RECORDED.ALLWRITTEN(), "bye\r\n");
    EXPECT_FALSE(run.RECORDED.ARMED); // the events were given back
}

TEST(FRAME, FailedStatementStopsAtItsIoCheckWithTheReport)
{
    RUN run = RUNSCRIPTED(
        [] {
            STARTUP();
            WRITETEXT(OUTPUT, "kept");
            ENDSTATEMENT(OUTPUT);
            IOCHECK();
            // Plants a pending failure by hand: the text written after it must not appear, and the
            // next IOCHECK must end the run with this code.
            INOUTRES = 6;
            WRITETEXT(OUTPUT, "dropped");
            ENDLINE(OUTPUT);
            // Both statements share one source line so that __LINE__ is the line the report names;
            // splitting them would break the comparison.
            REPORTLINE = __LINE__; IOCHECK();
            ENDPROGRAM(0);
        },
        {});
    EXPECT_EQ(run.STATUS, 6);
    EXPECTREPORTLAST(run, "kept", 6);
}

// A program's own code stands from 1 to 254 (three digits, the location in
// upper-case hex); any other would read as success, as the break key or as
// another code, and stops with 1: status and report alike.
struct STOPCODECASE {
    const char* NAME;
    int32_t CODE;
    int STATUS;
};

const STOPCODECASE STOPCODECASES[] = {
    {"One", 1, 1},           {"FortyTwo", 42, 42},     {"Hundred106", 106, 106},
    {"Highest", 254, 254},   {"ZeroFolded", 0, 1},     {"BreakKeyFolded", 255, 1},
    {"LowBitsZero", 256, 1}, {"LowBits44", 300, 1},    {"TwiceAround", 512, 1},
    {"MinusOne", -1, 1},     {"Beyond16Bits", 70000, 1},
};

class STOPCODE : public ::testing::TestWithParam<STOPCODECASE> {};

TEST_P(STOPCODE, ExitsAndReportsWithinOneToTwoFiftyFour)
{
    static int32_t code;
    code = GetParam().CODE;
    RUN run = RUNSCRIPTED([] { STARTUP(); REPORTLINE = __LINE__; ERRORSTOP(code); }, {});
    EXPECT_EQ(run.STATUS, GetParam().STATUS);
    EXPECT_EQ(EXITCODE, GetParam().STATUS);
    EXPECTREPORTLAST(run, "", static_cast<unsigned>(GetParam().STATUS));
}

INSTANTIATE_TEST_SUITE_P(FRAME, STOPCODE, ::testing::ValuesIn(STOPCODECASES), CASENAME());

// A second STARTUP does nothing: what OUTPUT holds, the input held and the
// events taken over stay; the platform is asked nothing again.
TEST(FRAME, SecondStartupKeepsWhatIsHeld)
{
    static int32_t first, second;
    RUN run = RUNSCRIPTED(
        [] {
            STARTUP();
            WRITETEXT(OUTPUT, "hello");
            ENDLINE(OUTPUT);
            IOCHECK();
            first = READINT(INPUT);
            ENDSTATEMENT(INPUT);
            IOCHECK();
            STARTUP();
            second = READINT(INPUT);
            SKIPLINE(INPUT);
            IOCHECK();
            WRITETEXT(OUTPUT, "again");
            ENDLINE(OUTPUT);
            IOCHECK();
            ENDPROGRAM(0);
        },
        {.DELIVERIES = {{"12 34\r\n"}}});
    EXPECT_EQ(run.STATUS, 0);
    EXPECT_EQ(run.RECORDED.ALLWRITTEN(), "hello\r\nagain\r\n");
    EXPECT_EQ(run.RECORDED.WRITES.size(), 1u); // one file write-out, at the end
    EXPECT_EQ(first, 12);
    EXPECT_EQ(second, 34);
    EXPECT_EQ(run.RECORDED.READS, 1);
    EXPECT_EQ(run.RECORDED.TERMINALQUESTIONS, 1);
    EXPECT_EQ(run.RECORDED.ARMINGS, 1);
    EXPECT_EQ(run.RECORDED.RESTORES, 1);
}

// A failure pending at the second STARTUP is still reported by the next check.
TEST(FRAME, SecondStartupKeepsAPendingFailure)
{
    RUN run = RUNSCRIPTED(
        [] {
            STARTUP();
            INOUTRES = 6;
            STARTUP();
            REPORTLINE = __LINE__; IOCHECK();
            ENDPROGRAM(0);
        },
        {});
    EXPECT_EQ(run.STATUS, 6);
    EXPECTREPORTLAST(run, "", 6);
}

TEST(FRAME, NormalEndWhoseLastWriteFailsIsNoSuccess)
{
    RUN run = RUNSCRIPTED(
        [] {
            STARTUP();
            WRITETEXT(OUTPUT, "lost");
            ENDLINE(OUTPUT);
            IOCHECK();
            // The report is expected from this line, not from the IOCHECK before it: the text is
            // still held there and first goes out at the program's end, where the scripted -28
            // turns status 0 into 28.
            REPORTLINE = __LINE__; ENDPROGRAM(0);
        },
        {.WRITERESULTS = {-28}});
    EXPECT_EQ(run.STATUS, 28);
    EXPECTREPORTLAST(run, "", 28);
}

TEST(FRAME, BreakKeyEndsWith255AfterWritingWhatIsHeld)
{
    RUN run = RUNSCRIPTED(
        [] {
            STARTUP();
            WRITETEXT(OUTPUT, "prompt : ");
            ENDSTATEMENT(OUTPUT);
            IOCHECK();
            // The break arrives while this read waits, so the ENDPROGRAM(0) below is not reached;
            // 255 comes without a report line.
            READINT(INPUT);
            ENDPROGRAM(0);
        },
        {.DELIVERIES = {{.BREAK = true}}});
    EXPECT_EQ(run.STATUS, 255);
    EXPECT_EQ(run.RECORDED.ALLWRITTEN(), "prompt : ");
    EXPECT_FALSE(run.RECORDED.ARMED);
}

// The break key during a write-out is held until the statement is handed
// over whole: a statement of three buffers, the break at its first request.
struct HELDBREAKCASE {
    const char* NAME;
    bool TERMINAL;
    int32_t WRITELIMIT;
};

const HELDBREAKCASE HELDBREAKCASES[] = {
    {"TerminalTakingAll", true, 0},
    {"TerminalTakingSevenAtATime", true, 7},
    {"File", false, 0},
};

// GoogleTest finds this by the argument's namespace and prints the case name in failure messages
// instead of raw bytes.
void PrintTo(const HELDBREAKCASE& c, std::ostream* out)
{
    *out << c.NAME;
}

class HELDBREAK : public ::testing::TestWithParam<HELDBREAKCASE> {};

TEST_P(HELDBREAK, StatementIsHandedOverWholeThenTheProgramEnds)
{
    // The statement comes to 150 + 1 + 150 + 2 = 303 bytes, and all of them must arrive although
    // the break comes at the first request; "never" must not.
    static const std::string HALF(150, 'x');
    RUN run = RUNSCRIPTED(
        [] {
            STARTUP();
            WRITETEXT(OUTPUT, HALF);
            WRITEINT(OUTPUT, 7);
            WRITETEXT(OUTPUT, HALF);
            ENDLINE(OUTPUT);
            IOCHECK();
            WRITETEXT(OUTPUT, "never");
            ENDLINE(OUTPUT);
            IOCHECK();
            ENDPROGRAM(0);
        },
        {.TERMINAL = GetParam().TERMINAL, .WRITELIMIT = GetParam().WRITELIMIT, .BREAKATWRITE = 1});
    EXPECT_EQ(run.STATUS, 255);
    EXPECT_EQ(run.RECORDED.ALLWRITTEN(), HALF + "7" + HALF + "\r\n");
    EXPECT_FALSE(run.RECORDED.ARMED);
}

INSTANTIATE_TEST_SUITE_P(FRAME, HELDBREAK, ::testing::ValuesIn(HELDBREAKCASES), CASENAME());

// The break key once the end has begun changes nothing: the held bytes and
// the report go out whole, and the stop keeps its own status. Write 1 is
// the last write-out, 2 the report's first byte, 34 its last.
class BREAKWHILEENDING : public ::testing::TestWithParam<int> {};

TEST_P(BREAKWHILEENDING, EndsAsIfNoBreakCame)
{
    RUN run = RUNSCRIPTED(
        [] {
            STARTUP();
            WRITETEXT(OUTPUT, "held");
            REPORTLINE = __LINE__; ERRORSTOP(3);
        },
        {.BREAKATWRITE = GetParam()});
    EXPECT_EQ(run.STATUS, 3);
    EXPECTREPORTLAST(run, "held", 3);
    EXPECT_FALSE(run.RECORDED.ARMED);
}

INSTANTIATE_TEST_SUITE_P(FRAME, BREAKWHILEENDING, ::testing::Values(1, 2, 34));

struct DIVISIONCASE {
    const char* NAME;
    int16_t A, B;
    int QUOTIENT, REMAINDER; // -1000: stops with 200
};

// Quotients truncate toward zero and the remainder takes the dividend's sign: -7 = -3 * 2 + -1.
// The last row stops because 32768 does not fit in int16_t.
const DIVISIONCASE DIVISIONS[] = {
    {"Truncates", 7, 2, 3, 1},
    {"NegativeDividendTruncatesTowardZero", -7, 2, -3, -1},
    {"NegativeDivisor", 7, -2, -3, 1},
    {"SmallestByOne", -32768, 1, -32768, 0},
    {"ByZero", 5, 0, -1000, -1000},
    {"SmallestByMinusOne", -32768, -1, -1000, -1000},
};

class DIVISION : public ::testing::TestWithParam<DIVISIONCASE> {};

TEST_P(DIVISION, QuotientRemainderOrCode200)
{
    static DIVISIONCASE c;
    static int quotient, remainder;
    c = GetParam();
    RUN run = RUNSCRIPTED(
        [] {
            STARTUP();
            // In the rows that stop, this division ends the run, so the report carries this line
            // and INTMOD is not reached.
            REPORTLINE = __LINE__; quotient = INTDIV(c.A, c.B);
            remainder = INTMOD(c.A, c.B);
            ENDPROGRAM(0);
        },
        {});
    if (c.QUOTIENT == -1000) {
        EXPECT_EQ(run.STATUS, 200);
        EXPECTREPORTLAST(run, "", 200);
    } else {
        EXPECT_EQ(run.STATUS, 0);
        EXPECT_EQ(quotient, c.QUOTIENT);
        EXPECT_EQ(remainder, c.REMAINDER);
    }
}

INSTANTIATE_TEST_SUITE_P(FRAME, DIVISION, ::testing::ValuesIn(DIVISIONS), CASENAME());

} // namespace
