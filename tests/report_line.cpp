// SPDX-License-Identifier: MIT
// The run-time error report line as the tests write and look for it.
#include "report_line.h"

#include <cstdio>

namespace {

// Writes the report line for tests and recognises it by its shape. REPORTTEXT builds on
// REPORTSTART; SPLITREPORT matches the tail of some output against FORM through ISREPORT, and
// MENTIONSREPORT searches for WORDS alone. Both directions share WORDS, but the number formats
// stand apart from FORM and must be changed with it.
const std::string WORDS = "Runtime error";
// Digits and upper-case hexadecimal where the form has d and h.
const std::string FORM = WORDS + " ddd at hhhh:hhhh.\r\n";

bool ISREPORT(const std::string& line)
{
    if (line.size() != FORM.size())
        return false;
    // WORDS has no d or h, so its letters match only themselves.
    for (size_t i = 0; i < FORM.size(); ++i) {
        char c = line[i];
        bool fits = FORM[i] == 'd'   ? c >= '0' && c <= '9'
                    : FORM[i] == 'h' ? (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')
                                     : c == FORM[i];
        if (!fits)
            return false;
    }
    return true;
}

} // namespace

std::string REPORTSTART(int code, uint16_t unit)
{
    char text[32];
    std::snprintf(text, sizeof text, " %03d at %04X:", code, unit);
    return WORDS + text;
}

std::string REPORTTEXT(int code, uint16_t unit, unsigned line)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04X.\r\n", line);
    return REPORTSTART(code, unit) + text;
}

bool MENTIONSREPORT(const std::string& all)
{
    return all.find(WORDS) != std::string::npos;
}

bool SPLITREPORT(const std::string& all, std::string& before, std::string& report)
{
    if (all.size() < FORM.size() || !ISREPORT(all.substr(all.size() - FORM.size())))
        return false;
    // Both outputs are set even when an earlier mention makes the result false.
    before = all.substr(0, all.size() - FORM.size());
    report = all.substr(all.size() - FORM.size());
    return !MENTIONSREPORT(before);
}
