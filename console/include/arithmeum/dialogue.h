// SPDX-License-Identifier: MIT
// The programs' dialogue helpers: a text as a whole line or as a prompt,
// the test for a number that never came, an answer's key, a number with
// the decimal mark of the reader's language, and what the system tells of
// that language.
#pragma once
#include <cstdint>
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

// Is the answer (a character as READCHARACTER gives it) the key `latin`,
// or the one character whose UTF-8 bytes `named` holds: the key a
// translation names in its place, which the Latin one stays beside.
inline bool ISKEY(uint32_t answer, uint8_t latin, std::string_view named)
{
    uint32_t packed = 0;
    for (char byte : named)
        packed = packed << 8 | static_cast<uint8_t>(byte);
    return answer == latin || (!named.empty() && named.size() <= 4 && answer == packed);
}

// WRITEFIXED with `mark` (up to 4 bytes, one character) where the original
// writes its ".": the same digits in the same field, one character wide.
inline void WRITEFIXEDMARKED(TEXT& file, REAL r, int16_t width, int16_t decimals, std::string_view mark)
{
    uint8_t fixed[52];
    uint16_t length = FIXEDTEXT(r, decimals, fixed);
    if (mark.empty() || mark.size() > 4)
        mark = ".";
    char text[52 + 3];
    std::size_t at = 0;
    for (uint16_t taken = 0; taken < length; ++taken) {
        if (fixed[taken] != '.') {
            text[at++] = static_cast<char>(fixed[taken]);
            continue;
        }
        for (char byte : mark)
            text[at++] = byte;
        if (width > 0)
            width = static_cast<int16_t>(width + mark.size() - 1);
    }
    WRITETEXT(file, std::string_view(text, at), width);
}

// The user's display language as the system names it ("el-GR" on Windows),
// for a language choice when the environment names no locale; empty where
// the system keeps none apart from the environment (POSIX, the page).
const char* SYSTEMLANGUAGE(); // NUL-ended
// The line a program alone on its console window shows before the window
// closes (Windows), in the reader's language; UTF-8, kept as it is given
// (a text that lives as long as the program). English unless set.
void WAITLINE(std::string_view text);
