// SPDX-License-Identifier: MIT
// Windows error numbers as failure codes: each code stands for its error
// number, and no failure ever exits with 0 or with the break key's 255.
#include <gtest/gtest.h>

#include <cstdint>

#include <arithmeum/console.h>

#include "report_line.h"
#include "scripted_platform.h"
#include "windowsfailure.h"

namespace {

struct FOLD {
    uint32_t ERROR;
    int32_t CODE; // 0: the fold's code for the request
};

TEST(WINDOWSFAILURE, ErrorNumbersBecomeCodes)
{
    const FOLD FOLDS[] = {
        {5, 5},        {6, 6},        {109, 109},       {112, 112},     {232, 232},
        {254, 254},    {1450, 1450},  {0x12345, 0x2345}, // the 16 bits the layer keeps
        {19, 169},     {21, 171},     {31, 181},        {1117, 179},    // device failures
        {18, 18},      {32, 32},                                       // next to them
        {255, 0},      {256, 0},      {511, 0},         {512, 0},       {1280, 0},
        {0x10000, 0},  {0xFFFF, 0},   {0x100FF, 0},
    };
    for (const FOLD& fold : FOLDS) {
        for (uint16_t folded : {READFAILED, WRITEFAILED}) {
            int32_t code = fold.CODE != 0 ? fold.CODE : folded;
            EXPECT_EQ(WINDOWSFAILURE(fold.ERROR, folded), -code) << "error " << fold.ERROR;
        }
    }
}

TEST(WINDOWSFAILURE, NoFailureReadsAsSuccessOrTheBreakKey)
{
    for (uint32_t error = 1; error <= 0x20000; ++error) {
        int32_t result = WINDOWSFAILURE(error, WRITEFAILED);
        ASSERT_LT(result, 0) << "error " << error;
        uint8_t status = static_cast<uint8_t>(-result);
        ASSERT_NE(status, 0) << "error " << error;
        ASSERT_NE(status, 255) << "error " << error;
    }
}

// Through the layer: the failed request's code is the exit status and the
// report's, never 0.
TEST(WINDOWSFAILURE, FoldedFailuresStopTheProgram)
{
    SCRIPT writes = {};
    writes.FAILWRITE = 1;
    writes.FAILCODE = -WINDOWSFAILURE(512, WRITEFAILED);
    RUN run = RUNSCRIPTED(
        [] {
            STARTUP();
            WRITETEXT(OUTPUT, "lost");
            ENDLINE(OUTPUT);
            IOCHECK();
            ENDPROGRAM(0);
        },
        writes);
    EXPECT_EQ(run.STATUS, 101);
    EXPECT_NE(run.RECORDED.ALLWRITTEN().find(REPORTSTART(101, CONSOLE_UNIT)), std::string::npos);

    SCRIPT reads = {};
    reads.FAILREAD = 1;
    reads.FAILCODE = -WINDOWSFAILURE(768, READFAILED);
    run = RUNSCRIPTED(
        [] {
            STARTUP();
            READINT(INPUT);
            IOCHECK();
            ENDPROGRAM(0);
        },
        reads);
    EXPECT_EQ(run.STATUS, 100);
    EXPECT_NE(run.RECORDED.ALLWRITTEN().find(REPORTSTART(100, CONSOLE_UNIT)), std::string::npos);
}

} // namespace
