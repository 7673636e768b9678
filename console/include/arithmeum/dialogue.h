// SPDX-License-Identifier: MIT
// The programs' dialogue helpers: a text as a whole line or as a prompt,
// the tests for a number that never came, and what the system tells of
// the reader's language.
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

// The last READINT found no token, and no read will go further: the input
// has ended, or stops at a byte 26, as a DOS text file ends. The exit of a
// loop that reads numbers until there are none (NONUMBER does not see the
// 26, which the Arithmeum programs read on past).
inline bool NOMORENUMBERS()
{
    return !TOKENFOUND() && ATINPUTEND(INPUT);
}

// The user's display language as the system names it ("el-GR" on Windows),
// for a language choice when the environment names no locale; empty where
// the system keeps none apart from the environment (POSIX, the page).
const char* SYSTEMLANGUAGE(); // NUL-ended
// The line a program alone on its console window shows before the window
// closes (Windows), in the reader's language; UTF-8, kept as it is given
// (a text that lives as long as the program). English unless set.
void WAITLINE(std::string_view text);
