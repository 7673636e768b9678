// SPDX-License-Identifier: MIT
// What a translation names besides its texts: the keys that answer the
// programs' questions, and the decimal mark of the numbers they write.
#pragma once
#include <cstdint>
#include <string_view>

#include <arithmeum/console.h>

#include "texts.h"

// The keys, each one character (as UTF-8, up to 4 bytes), as the
// language's prompts name them; the Latin key of the original is taken
// beside each, in every language.
// TRANSLATORS: the key that answers no, as the prompts name it ("y/n").
inline std::string_view NOKEY() { return TRC("key", "n"); }
// TRANSLATORS: the capital of the key that answers no.
inline std::string_view CAPITALNOKEY() { return TRC("key", "N"); }
// TRANSLATORS: the key that answers yes, as the prompts name it ("y/n").
inline std::string_view YESKEY() { return TRC("key", "y"); }
// TRANSLATORS: the capital of the key that answers yes.
inline std::string_view CAPITALYESKEY() { return TRC("key", "Y"); }
// TRANSLATORS: the key that leaves fractcalc, as its exit line names it ("<x>").
inline std::string_view LEAVEKEY() { return TRC("key", "x"); }

// Is the answer (a character as READCHARACTER gives it) the key `latin`,
// or the one character whose UTF-8 bytes `named` holds: the key the
// language names in its place?
inline bool ISKEY(uint32_t answer, uint8_t latin, std::string_view named)
{
    uint32_t packed = 0;
    for (char byte : named)
        packed = packed << 8 | static_cast<uint8_t>(byte);
    return answer == latin || (!named.empty() && named.size() <= 4 && answer == packed);
}

// WRITEFIXED with the language's decimal mark (one character, up to 4
// bytes) where the original writes its ".": the same digits, the same
// field, the mark counted as one column.
inline void WRITEDECIMAL(TEXT& file, REAL r, int16_t width, int16_t decimals)
{
    // TRANSLATORS: the decimal mark, as in the percentage "66.67".
    std::string_view mark = TRC("decimal mark", ".");
    if (mark.empty() || mark.size() > 4)
        mark = ".";
    uint8_t fixed[52];
    uint16_t length = FIXEDTEXT(r, decimals, fixed);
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
