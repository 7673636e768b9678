// SPDX-License-Identifier: MIT
#include "dialogue_fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <texts.h>
#include "report_line.h"
#include "scripted_platform.h"

namespace {

// The bytes of all texts in a column of the catalog: 0 the original's,
// then each language's.
constexpr size_t TEXTBYTES(size_t column)
{
    size_t bytes = 0;
    for (const MESSAGE& message : CATALOG)
        bytes += message.texts[column].size();
    return bytes;
}

constexpr size_t LONGESTTEXTS()
{
    size_t longest = TEXTBYTES(0);
    for (size_t column = 1; column <= LANGUAGECOUNT; ++column)
        longest = TEXTBYTES(column) > longest ? TEXTBYTES(column) : longest;
    return longest;
}

// The original's bounds, made as much longer as the longest language's
// texts are than the original's.
constexpr size_t INLONGESTTEXTS(size_t original)
{
    return (original * LONGESTTEXTS() + TEXTBYTES(0) - 1) / TEXTBYTES(0);
}
constexpr size_t OUTPUTPERBYTE = INLONGESTTEXTS(300);   // one answer byte can start a whole cycle
constexpr size_t OUTPUTCONSTANT = INLONGESTTEXTS(4096); // introduction, largest square, closing lines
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

// One run, checked; its status, and its bytes in `written`. The platform
// and `written` keep their room from run to run, so that a run allocates
// little: most of a target's time goes to the dialogue itself.
int RUNCHECKED(const FUZZEDPROGRAM& program, std::vector<DELIVERY> deliveries, bool terminal,
               size_t inputsize, std::string& written)
{
    const char* how = terminal ? "terminal" : "file";
    const size_t bound = OUTPUTPERBYTE * inputsize + OUTPUTCONSTANT;
    const int reads = static_cast<int>(deliveries.size()) + ENDREADS;
    SCRIPT script;
    script.DELIVERIES = std::move(deliveries);
    script.TERMINAL = terminal;
    script.EACHWRITE = false;
    // Every write request takes at least a byte: past this many requests
    // the dialogue is looping.
    script.REQUESTLIMIT = reads + static_cast<int>(bound);
    SCRIPTEDPLATFORM platform(std::move(script));
    int status = platform.run(program.ROUTINE);

    if (status == -2)
        VIOLATED(how, "the dialogue never ended: request limit reached");
    if (status == -1)
        VIOLATED(how, "the routine returned without ending the program");
    if (platform.record().READS > reads)
        VIOLATED(how, "read requests go on after the input has ended");
    const std::string& all = platform.record().ALLWRITTEN();
    if (all.size() > bound)
        VIOLATED(how, "output out of proportion to the input", std::to_string(all.size()));
    if (status == 0 && MENTIONSREPORT(all))
        VIOLATED(how, "a report at a normal end");
    else if (status == 106 && program.READSNUMBERS) {
        std::string before, report;
        bool reported = SPLITREPORT(all, before, report);
        std::string start = REPORTSTART(106, program.UNIT);
        if (!reported || report.compare(0, start.size(), start) != 0)
            VIOLATED(how, "status 106 without its report last", all.substr(all.size() > 80 ? all.size() - 80 : 0));
    } else if (status != 0)
        VIOLATED(how, "exit status", std::to_string(status));
    written.assign(all);
    return status;
}

// The language is chosen from the environment when the first text is
// shown, once: it is set before the first run, and checked.
void SPEAK(const char* code)
{
    static bool spoken = false;
    if (spoken)
        return;
    spoken = true;
    setenv("LC_ALL", *code != '\0' ? code : "C", 1);
    uint8_t wanted = 0;
    for (size_t place = 0; place < LANGUAGECOUNT; ++place)
        if (std::string_view(LANGUAGECODES[place]) == code)
            wanted = static_cast<uint8_t>(place + 1);
    if (*code != '\0' && wanted == 0)
        VIOLATED("start", "no catalog for the language", code);
    if (LANGUAGE() != wanted)
        VIOLATED("start", "the language was chosen before the target named it", code);
}

} // namespace

int FUZZDIALOGUE(const FUZZEDPROGRAM& program, const uint8_t* data, size_t size)
{
    SPEAK(program.LANGUAGE);
    static std::string asfile, asterminal;
    int filestatus = RUNCHECKED(program, ASFILE(data, size), false, size, asfile);
    int terminalstatus = RUNCHECKED(program, ASTERMINAL(data, size), true, size, asterminal);
    // The bytes a program writes depend on the input, not on how it comes.
    if (filestatus != terminalstatus)
        VIOLATED("both", "status differs between file and terminal");
    if (asfile != asterminal)
        VIOLATED("both", "output differs between file and terminal");
    return 0;
}
