// SPDX-License-Identifier: MIT
// The programs' dialogue helpers: a text as a whole line or as a prompt,
// and the test for a number that never came.
#pragma once
#include <string_view>

#include "console.h"

// The text and the line end: one output statement (its IOCHECK follows).
inline void LINE(std::string_view text)
{
    WRITETEXT(OUTPUT, text);
    ENDLINE(OUTPUT);
}

// The text without a line end, on the screen before the answer is read.
inline void PROMPT(std::string_view text)
{
    WRITETEXT(OUTPUT, text);
    ENDSTATEMENT(OUTPUT);
}

// The last READINT met the end of input before any token: no number came.
inline bool NONUMBER()
{
    return INPUTENDED() && !TOKENFOUND();
}
