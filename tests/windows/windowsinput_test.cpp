// SPDX-License-Identifier: MIT
// The read requests of Windows standard input over a scripted raw reader:
// the Windows platform's ends of input (the Ctrl-Z line of a console) under
// the layer's rules for its table (line ends, the end that stays).
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "layer.h"
#include "platform.h"
#include "windowsinput.h"

namespace {
// One raw answer: bytes, the end of the stream, or a failure code.
struct RAW {
    std::string BYTES;
    bool ENDED = false;
    int32_t FAILURE = 0;
};

// One request of the layer and what it must give: bytes, or a code (0 the end).
struct WANT {
    std::string BYTES;
    int32_t CODE = 0;
};

struct CASE {
    const char* NAME;
    bool CONSOLE;
    std::vector<RAW> RAWS;   // answers to raw requests, in order
    std::vector<WANT> WANTS; // one per layer request (each for up to 128 bytes)
    size_t RAWREQUESTS;      // raw requests made in all
    uint16_t MAX = 128;
};

std::ostream& operator<<(std::ostream& out, const CASE& c)
{
    return out << c.NAME;
}

const std::vector<RAW>* SCRIPT;
size_t NEXTRAW;
STDINSTATE STDIN;

RAWDELIVERY SCRIPTEDRAW(uint8_t* into, uint16_t max)
{
    if (NEXTRAW >= SCRIPT->size()) {
        ++NEXTRAW; // counted, so a request past the script shows
        return {0, true};
    }
    const RAW& raw = (*SCRIPT)[NEXTRAW++];
    if (raw.FAILURE != 0)
        return {-raw.FAILURE, false};
    EXPECT_LE(raw.BYTES.size(), max) << "a raw request asked for fewer bytes than scripted";
    std::memcpy(into, raw.BYTES.data(), raw.BYTES.size());
    return {static_cast<int32_t>(raw.BYTES.size()), raw.ENDED};
}

// The platform's read: a scripted raw request, told to the layer as the
// Windows platform tells it.
int32_t WINDOWSREAD(uint16_t, uint8_t* into, uint16_t max)
{
    return WINDOWSDELIVERY(STDIN, SCRIPTEDRAW(into, max), into);
}

// The Windows table (the one in use as the binary starts) with that read:
// the layer applies the rules the table names.
PLATFORM SCRIPTEDWINDOWS()
{
    PLATFORM table = *PLATFORMINUSE;
    table.READ = WINDOWSREAD;
    return table;
}

const PLATFORM WINDOWSREADS = SCRIPTEDWINDOWS();

// The table in use for one case; the one before it is put back after it.
struct TABLEINPLACE {
    const PLATFORM* PREVIOUS = PLATFORMINUSE;
    explicit TABLEINPLACE(const PLATFORM& table) { PLATFORMINUSE = &table; }
    ~TABLEINPLACE() { PLATFORMINUSE = PREVIOUS; }
};

const std::string CTRLZ = "\x1a";
const WANT END = {"", 0};

std::vector<CASE> CASES()
{
    return {
        {"UnixLineEndsBecomeCrLf", false, {{"ab\ncd\r\n"}, {"\n"}}, {{"ab\r\ncd\r\n"}, {"\r\n"}}, 2},
        {"LfAfterCrOfTheLastRequestStays", false, {{"x\r"}, {"\ny"}}, {{"x\r"}, {"\ny"}}, 2},
        {"TranslationPastMaxIsHeldNotLost", false, {{"a\nb"}, {"\n"}}, {{"a\r\n"}, {"b"}, {"\r\n"}},
         2, 3},
        {"PipeWriterGoneIsTheEndAndStays", false, {{"1\n"}, {"", true}, {"2\n"}},
         {{"1\r\n"}, END, END, END}, 2},
        {"NothingDeliveredIsTheEndAndStays", false, {{""}, {"late\n"}}, {END, END}, 1},
        {"AFailurePassesItsCodeAndTheInputGoesOn", false, {{"", false, 6}, {"7\n"}},
         {{"", -6}, {"7\r\n"}}, 2},
        {"ConsoleCtrlZLineIsTheEnd", true, {{"1\r\n"}, {CTRLZ + "\r\n"}, {"2\r\n"}},
         {{"1\r\n"}, END, END}, 2},
        {"ConsoleCtrlZWithLfOrAloneIsTheEnd", true, {{CTRLZ + "\n"}}, {END, END}, 1},
        {"ConsoleCtrlZAloneIsTheEnd", true, {{CTRLZ}}, {END}, 1},
        {"ConsoleCtrlZBeforeTextIsData", true, {{CTRLZ + "a\r\n"}},
         {{CTRLZ + "a\r\n"}}, 1},
        {"ConsoleCtrlZInsideALongLineIsData", true,
         {{std::string(128, 'a')}, {CTRLZ + "\r\n"}},
         {{std::string(128, 'a')}, {CTRLZ + "\r\n"}}, 2},
        {"CtrlZLineFromAFileIsData", false, {{CTRLZ + "\r\n"}}, {{CTRLZ + "\r\n"}}, 1},
    };
}

class WINDOWSINPUT : public ::testing::TestWithParam<CASE> {};

TEST_P(WINDOWSINPUT, RequestsGiveTheirBytes)
{
    const CASE& c = GetParam();
    SCRIPT = &c.RAWS;
    NEXTRAW = 0;
    STDIN = {};
    STDIN.CONSOLE = c.CONSOLE;
    TABLEINPLACE table(WINDOWSREADS);
    RESETREADREQUESTS();
    for (size_t i = 0; i < c.WANTS.size(); ++i) {
        uint8_t into[128];
        std::memset(into, 0xEE, sizeof into);
        int32_t got = READREQUEST(0, into, c.MAX);
        const WANT& want = c.WANTS[i];
        if (want.BYTES.empty()) {
            EXPECT_EQ(got, want.CODE) << "request " << i;
            continue;
        }
        ASSERT_EQ(got, static_cast<int32_t>(want.BYTES.size())) << "request " << i;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(into), static_cast<size_t>(got)), want.BYTES)
            << "request " << i;
        if (got < static_cast<int32_t>(sizeof into)) {
            EXPECT_EQ(into[got], 0xEE) << "request " << i << " wrote past its count";
        }
    }
    EXPECT_EQ(NEXTRAW, c.RAWREQUESTS);
}

INSTANTIATE_TEST_SUITE_P(Cases, WINDOWSINPUT, ::testing::ValuesIn(CASES()), CASENAME());
} // namespace
