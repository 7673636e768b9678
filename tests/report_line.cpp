// SPDX-License-Identifier: MIT
// The run-time error report line as the tests look for it.
#include "report_line.h"

#include <cstdio>

std::string REPORTSTART(int code, uint16_t unit)
{
    char text[32];
    std::snprintf(text, sizeof text, "Runtime error %03d at %04X:", code, unit);
    return text;
}

// "Runtime error NNN at XXXX:XXXX." CR LF: 33 bytes, digits and upper-case hex.
static bool ISREPORT(const std::string& line)
{
    static const std::string FORM = "Runtime error ddd at hhhh:hhhh.\r\n";
    if (line.size() != FORM.size())
        return false;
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

bool SPLITREPORT(const std::string& all, std::string& before, std::string& report)
{
    if (all.size() < 33 || !ISREPORT(all.substr(all.size() - 33)))
        return false;
    before = all.substr(0, all.size() - 33);
    report = all.substr(all.size() - 33);
    return before.find("Runtime error") == std::string::npos;
}
