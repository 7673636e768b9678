// SPDX-License-Identifier: MIT
#include "dialogue_fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "report_line.h"
#include "scripted_platform.h"

namespace {

constexpr size_t OUTPUTPERBYTE = 300;  // one answer byte can start a whole cycle
constexpr size_t OUTPUTCONSTANT = 4096; // introduction, largest square, closing lines
constexpr int ENDREADS = 8;            // read requests a dialogue may make once nothing comes

[[noreturn]] void VIOLATED(const char* how, const char* what, const std::string& detail = "")
{
    std::fprintf(stderr, "violated (%s): %s %s\n", how, what, detail.c_str());
    std::abort();
}

std::vector<DELIVERY> ASFILE(const uint8_t* data, size_t size)
{
    std::vector<DELIVERY> deliveries;
    for (size_t at = 0; at < size; at += 128)
        deliveries.push_back({std::string(reinterpret_cast<const char*>(data) + at, size - at < 128 ? size - at : 128)});
    return deliveries;
}

// A delivery ends after each CR or LF, as typed lines come, and at 128 bytes.
std::vector<DELIVERY> ASTERMINAL(const uint8_t* data, size_t size)
{
    std::vector<DELIVERY> deliveries;
    std::string line;
    for (size_t at = 0; at < size; ++at) {
        line += static_cast<char>(data[at]);
        if (data[at] == 13 || data[at] == 10 || line.size() == 128) {
            deliveries.push_back({line});
            line.clear();
        }
    }
    if (!line.empty())
        deliveries.push_back({line});
    return deliveries;
}

RUN RUNCHECKED(const FUZZEDPROGRAM& program, std::vector<DELIVERY> deliveries, bool terminal,
               size_t inputsize)
{
    const char* how = terminal ? "terminal" : "file";
    const size_t bound = OUTPUTPERBYTE * inputsize + OUTPUTCONSTANT;
    const int reads = static_cast<int>(deliveries.size()) + ENDREADS;
    SCRIPT script;
    script.DELIVERIES = std::move(deliveries);
    script.TERMINAL = terminal;
    // Every write request takes at least a byte: past this many requests
    // the dialogue is looping.
    script.REQUESTLIMIT = reads + static_cast<int>(bound);
    RUN run = RUNSCRIPTED(program.ROUTINE, std::move(script));

    if (run.STATUS == -2)
        VIOLATED(how, "the dialogue never ended: request limit reached");
    if (run.STATUS == -1)
        VIOLATED(how, "the routine returned without ending the program");
    if (run.RECORDED.READS > reads)
        VIOLATED(how, "read requests go on after the input has ended");
    std::string all = run.RECORDED.ALLWRITTEN();
    if (all.size() > bound)
        VIOLATED(how, "output out of proportion to the input", std::to_string(all.size()));
    std::string before, report;
    bool reported = SPLITREPORT(all, before, report);
    if (run.STATUS == 0 && MENTIONSREPORT(all))
        VIOLATED(how, "a report at a normal end");
    else if (run.STATUS == 106 && program.READSNUMBERS) {
        std::string start = REPORTSTART(106, program.UNIT);
        if (!reported || report.compare(0, start.size(), start) != 0)
            VIOLATED(how, "status 106 without its report last", all.substr(all.size() > 80 ? all.size() - 80 : 0));
    } else if (run.STATUS != 0)
        VIOLATED(how, "exit status", std::to_string(run.STATUS));
    return run;
}

} // namespace

int FUZZDIALOGUE(const FUZZEDPROGRAM& program, const uint8_t* data, size_t size)
{
    RUN asfile = RUNCHECKED(program, ASFILE(data, size), false, size);
    RUN asterminal = RUNCHECKED(program, ASTERMINAL(data, size), true, size);
    // The bytes a program writes depend on the input, not on how it comes.
    if (asfile.STATUS != asterminal.STATUS)
        VIOLATED("both", "status differs between file and terminal");
    if (asfile.RECORDED.ALLWRITTEN() != asterminal.RECORDED.ALLWRITTEN())
        VIOLATED("both", "output differs between file and terminal");
    return 0;
}
