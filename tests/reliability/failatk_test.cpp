// SPDX-License-Identifier: MIT
// Each program's reference dialogue with its k-th read or write request made
// to fail, for every k, once that request alone and once it and every later
// one of its kind: the run ends with the failure's code, every byte handed
// over before the failure is intact, and the report is the last line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "case_name.h"
#include "dialogues.h"

namespace {

constexpr int32_t READFAILURE = 155; // EIO, as the POSIX platform reports it
constexpr int32_t WRITEFAILURE = 28; // ENOSPC

struct SWEEP {
    const DIALOGUE* PROGRAM;
    bool TERMINAL;
    std::string NAME;
};

void PrintTo(const SWEEP& sweep, std::ostream* out)
{
    *out << sweep.PROGRAM->NAME << (sweep.TERMINAL ? " on a terminal" : " to a file");
}

std::vector<SWEEP> ALLSWEEPS()
{
    std::vector<SWEEP> sweeps;
    for (const DIALOGUE& dialogue : DIALOGUES())
        for (bool terminal : {false, true}) {
            std::string name = dialogue.NAME + std::string(terminal ? "_terminal" : "_file");
            sweeps.push_back({&dialogue, terminal, name});
        }
    return sweeps;
}

// Bytes taken by the write requests made before the given read request.
size_t TAKENBEFOREREAD(const RECORD& record, int read)
{
    size_t taken = 0, write = 0;
    int reads = 0;
    for (char kind : record.REQUESTS) {
        if (kind == 'R' && ++reads == read)
            break;
        if (kind == 'W')
            taken += record.WRITES[write++].size();
    }
    return taken;
}

// Bytes taken by the first `count` write requests.
size_t TAKENBYWRITES(const RECORD& record, size_t count)
{
    size_t taken = 0;
    for (size_t i = 0; i < count; ++i)
        taken += record.WRITES[i].size();
    return taken;
}

bool STARTSWITH(const std::string& all, const std::string& start)
{
    return all.compare(0, start.size(), start) == 0;
}

class FAILATK : public testing::TestWithParam<SWEEP> {
protected:
    void SetUp() override
    {
        CLEAN = RUNSCRIPTED(PROGRAM().ROUTINE, SCRIPTFOR());
        ASSERT_EQ(CLEAN.STATUS, 0);
        OUT = CLEAN.RECORDED.ALLWRITTEN();
        // On a terminal every statement goes out as it ends, so that run
        // tells what the program had written before each of its reads.
        SCRIPT onterminal = SCRIPTFOR();
        onterminal.TERMINAL = true;
        ONTERMINAL = RUNSCRIPTED(PROGRAM().ROUTINE, onterminal);
        ASSERT_EQ(ONTERMINAL.RECORDED.ALLWRITTEN(), OUT);
    }

    // The bytes written before the given read request, all of which the
    // end sequence must hand over, also those still held for a file.
    std::string WRITTENBEFOREREAD(int read) const
    {
        return OUT.substr(0, TAKENBEFOREREAD(ONTERMINAL.RECORDED, read));
    }

    void TearDown() override
    {
        std::printf("[ sweep ] %s %s: %d reads, %zu writes, %d runs\n", PROGRAM().NAME,
                    GetParam().TERMINAL ? "terminal" : "file", CLEAN.RECORDED.READS,
                    CLEAN.RECORDED.WRITES.size(), RUNS);
    }

    const DIALOGUE& PROGRAM() const { return *GetParam().PROGRAM; }

    SCRIPT SCRIPTFOR() const
    {
        SCRIPT script;
        script.DELIVERIES = TYPED(PROGRAM().LINES);
        script.TERMINAL = GetParam().TERMINAL;
        return script;
    }

    RUN RUNWITH(const SCRIPT& script)
    {
        ++RUNS;
        return RUNSCRIPTED(PROGRAM().ROUTINE, script);
    }

    // The run ended with the code, its report last, and `before` the rest.
    void EXPECTREPORTED(const RUN& run, int code, std::string& before)
    {
        EXPECT_EQ(run.STATUS, code);
        std::string report;
        ASSERT_TRUE(SPLITREPORT(run.RECORDED.ALLWRITTEN(), before, report))
            << run.RECORDED.ALLWRITTEN();
        EXPECT_TRUE(STARTSWITH(report, REPORTSTART(code, PROGRAM().UNIT))) << report;
    }

    // With the failure past the last request, the run is the clean one.
    void EXPECTCLEAN(const RUN& run)
    {
        EXPECT_EQ(run.STATUS, 0);
        EXPECT_EQ(run.RECORDED.ALLWRITTEN(), OUT);
    }

    RUN CLEAN;
    RUN ONTERMINAL;
    std::string OUT;
    int RUNS = 0;
};

TEST_P(FAILATK, ReadFailures)
{
    const int reads = CLEAN.RECORDED.READS;
    for (int k = 1; k <= reads + 1; ++k)
        for (bool onward : {false, true}) {
            SCOPED_TRACE(testing::Message() << "read " << k << (onward ? " and later" : " only"));
            SCRIPT script = SCRIPTFOR();
            script.FAILREAD = k;
            script.FAILCODE = READFAILURE;
            script.FAILONWARD = onward;
            RUN run = RUNWITH(script);
            if (k > reads) {
                EXPECTCLEAN(run);
                continue;
            }
            std::string before;
            EXPECTREPORTED(run, READFAILURE, before);
            EXPECT_EQ(before, WRITTENBEFOREREAD(k));
        }
}

TEST_P(FAILATK, WriteFailures)
{
    const size_t writes = CLEAN.RECORDED.WRITES.size();
    for (size_t k = 1; k <= writes + 1; ++k)
        for (bool onward : {false, true}) {
            SCOPED_TRACE(testing::Message() << "write " << k << (onward ? " and later" : " only"));
            SCRIPT script = SCRIPTFOR();
            script.FAILWRITE = static_cast<int>(k);
            script.FAILCODE = WRITEFAILURE;
            script.FAILONWARD = onward;
            RUN run = RUNWITH(script);
            if (k > writes) {
                EXPECTCLEAN(run);
                continue;
            }
            size_t handed = TAKENBYWRITES(CLEAN.RECORDED, k - 1);
            if (onward) {
                // Nothing gets through any more, not even the report.
                EXPECT_EQ(run.STATUS, WRITEFAILURE);
                EXPECT_EQ(run.RECORDED.ALLWRITTEN(), OUT.substr(0, handed));
                continue;
            }
            std::string before;
            EXPECTREPORTED(run, WRITEFAILURE, before);
            // The failed request's bytes are lost; what the end sequence
            // still writes out is what came right after them.
            size_t lost = CLEAN.RECORDED.WRITES[k - 1].size();
            ASSERT_GE(before.size(), handed);
            EXPECT_EQ(before.substr(0, handed), OUT.substr(0, handed));
            EXPECT_TRUE(STARTSWITH(OUT.substr(handed + lost), before.substr(handed)));
        }
}

// A file that takes fewer bytes than it was handed fails with 101; a
// terminal that does is handed the rest, and the dialogue goes on whole.
TEST_P(FAILATK, ShortWrites)
{
    const size_t writes = CLEAN.RECORDED.WRITES.size();
    for (size_t k = 1; k <= writes; ++k) {
        const std::string& whole = CLEAN.RECORDED.WRITES[k - 1];
        if (whole.size() < 2)
            continue;
        SCOPED_TRACE(testing::Message() << "write " << k << " short");
        SCRIPT script = SCRIPTFOR();
        script.WRITERESULTS.assign(k - 1, 0);
        size_t part = whole.size() / 2;
        script.WRITERESULTS.push_back(static_cast<int32_t>(part));
        RUN run = RUNWITH(script);
        size_t handed = TAKENBYWRITES(CLEAN.RECORDED, k - 1);
        if (GetParam().TERMINAL) {
            EXPECT_EQ(run.STATUS, 0);
            EXPECT_EQ(run.RECORDED.ALLWRITTEN(), OUT);
            ASSERT_EQ(run.RECORDED.WRITES.size(), writes + 1);
            EXPECT_EQ(run.RECORDED.WRITES[k], whole.substr(part)); // the rest, at once
            continue;
        }
        std::string kept = OUT.substr(0, handed) + whole.substr(0, part);
        std::string before;
        EXPECTREPORTED(run, 101, before);
        ASSERT_TRUE(STARTSWITH(before, kept));
        EXPECT_TRUE(STARTSWITH(OUT.substr(handed + whole.size()), before.substr(kept.size())));
    }
}

// A terminal that takes at most three bytes per request: every byte still
// arrives once, in order; and the break key during any of those requests
// ends the program at the end of the statement being handed over.
class ONTERMINALONLY : public FAILATK {};

TEST_P(ONTERMINALONLY, ShortCountsAtEveryRequestAndTheBreakKeyAmongThem)
{
    SCRIPT script = SCRIPTFOR();
    script.WRITELIMIT = 3;
    RUN cut = RUNWITH(script);
    EXPECT_EQ(cut.STATUS, 0);
    ASSERT_EQ(cut.RECORDED.ALLWRITTEN(), OUT);

    // Statement ends: where the terminal run's write-outs end, a full
    // 128-byte buffer being only part of its statement.
    std::vector<size_t> ends;
    size_t end = 0;
    for (const std::string& write : ONTERMINAL.RECORDED.WRITES) {
        end += write.size();
        if (write.size() != 128)
            ends.push_back(end);
    }
    size_t start = 0;
    for (size_t k = 1; k <= cut.RECORDED.WRITES.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "break at write " << k << ", byte " << start);
        script.BREAKATWRITE = static_cast<int>(k);
        RUN run = RUNWITH(script);
        size_t statementend = *std::upper_bound(ends.begin(), ends.end(), start);
        EXPECT_EQ(run.STATUS, 255);
        EXPECT_EQ(run.RECORDED.ALLWRITTEN(), OUT.substr(0, statementend));
        start += cut.RECORDED.WRITES[k - 1].size();
    }
}

// The break key while a read waits: status 255, no report, and everything
// written before it on the output.
TEST_P(FAILATK, BreakKeyAtEveryRead)
{
    const size_t deliveries = PROGRAM().LINES.size();
    for (size_t k = 1; k <= deliveries; ++k) {
        SCOPED_TRACE(testing::Message() << "break at read " << k);
        SCRIPT script = SCRIPTFOR();
        script.DELIVERIES[k - 1].BREAK = true;
        RUN run = RUNWITH(script);
        EXPECT_EQ(run.STATUS, 255);
        EXPECT_EQ(run.RECORDED.ALLWRITTEN(), WRITTENBEFOREREAD(static_cast<int>(k)));
    }
}

INSTANTIATE_TEST_SUITE_P(DIALOGUES, FAILATK, testing::ValuesIn(ALLSWEEPS()), CASENAME());

std::vector<SWEEP> TERMINALSWEEPS()
{
    std::vector<SWEEP> sweeps;
    for (const SWEEP& sweep : ALLSWEEPS())
        if (sweep.TERMINAL)
            sweeps.push_back(sweep);
    return sweeps;
}

INSTANTIATE_TEST_SUITE_P(DIALOGUES, ONTERMINALONLY, testing::ValuesIn(TERMINALSWEEPS()), CASENAME());

// A read request failing with EIO, scripted as the POSIX platform gives
// it: 150 + 5, at the first read and in the middle of the dialogue.
TEST(READFAILURE, EioDeliveryStopsWith155)
{
    for (const DIALOGUE& dialogue : DIALOGUES()) {
        if (dialogue.LINES.empty())
            continue;
        SCRIPT clean;
        clean.DELIVERIES = TYPED(dialogue.LINES);
        clean.TERMINAL = true;
        RUN reference = RUNSCRIPTED(dialogue.ROUTINE, clean);
        for (size_t at : {size_t{0}, dialogue.LINES.size() / 2})
            for (bool terminal : {false, true}) {
                SCOPED_TRACE(testing::Message() << dialogue.NAME << " delivery " << at + 1
                                                << (terminal ? " terminal" : " file"));
                SCRIPT script = clean;
                script.TERMINAL = terminal;
                script.DELIVERIES[at] = DELIVERY{"", READFAILURE};
                RUN run = RUNSCRIPTED(dialogue.ROUTINE, script);
                EXPECT_EQ(run.STATUS, 155);
                std::string before, report;
                ASSERT_TRUE(SPLITREPORT(run.RECORDED.ALLWRITTEN(), before, report));
                EXPECT_TRUE(STARTSWITH(report, REPORTSTART(155, dialogue.UNIT)));
                size_t written = TAKENBEFOREREAD(reference.RECORDED, static_cast<int>(at) + 1);
                EXPECT_EQ(before, reference.RECORDED.ALLWRITTEN().substr(0, written));
            }
    }
}

} // namespace
