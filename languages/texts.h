// SPDX-License-Identifier: MIT
// TR("original"): a program's text in the language its reader asked for.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <catalog.h>

// 0 for the original texts, otherwise 1 + the language's place in
// LANGUAGECODES; chosen from the environment when it is first asked for.
constexpr uint8_t UNCHOSEN = 0xFF;
extern uint8_t CHOSENLANGUAGE; // UNCHOSEN before the first text
uint8_t CHOOSEFROMENVIRONMENT();

inline uint8_t LANGUAGE()
{
    return CHOSENLANGUAGE != UNCHOSEN ? CHOSENLANGUAGE : CHOOSEFROMENVIRONMENT();
}

// The text's place in the catalog, found while compiling; the catalog's
// size when it has no entry there.
consteval std::size_t CATALOGPLACE(std::string_view context, std::string_view original)
{
    for (std::size_t place = 0; place < std::size(CATALOG); ++place)
        if (CATALOG[place].context == context && CATALOG[place].texts[0] == original)
            return place;
    return std::size(CATALOG);
}

// The bytes of one message's texts, back to back, and where each ends.
consteval std::size_t MESSAGESIZE(std::size_t place)
{
    std::size_t size = 0;
    for (std::string_view text : CATALOG[place].texts)
        size += text.size();
    return size;
}

template <std::size_t SIZE>
struct PACKEDMESSAGE {
    static_assert(SIZE <= UINT16_MAX, "a message's texts are more than its offsets reach");
    char BYTES[SIZE == 0 ? 1 : SIZE];
    uint16_t ENDS[1 + LANGUAGECOUNT];
};

template <std::size_t PLACE>
consteval PACKEDMESSAGE<MESSAGESIZE(PLACE)> PACK()
{
    PACKEDMESSAGE<MESSAGESIZE(PLACE)> packed{};
    std::size_t at = 0, column = 0;
    for (std::string_view text : CATALOG[PLACE].texts) {
        for (char c : text)
            packed.BYTES[at++] = c;
        packed.ENDS[column++] = static_cast<uint16_t>(at);
    }
    return packed;
}

// One message's texts as offsets into its own bytes: a program carries
// only the messages it shows, and no pointer that start-up must relocate.
template <std::size_t PLACE>
inline constexpr auto TRANSLATIONS = PACK<PLACE>();

template <std::size_t PLACE>
std::string_view TRANSLATED(std::string_view original)
{
    // Each instantiation discards one arm, which a coverage count shows as never run.
    if constexpr (PLACE == std::size(CATALOG)) {
        return original; // no translation yet: the original, as gettext gives it
    } else {
        uint8_t column = LANGUAGE();
        if (column == 0)
            return original;
        const auto& message = TRANSLATIONS<PLACE>;
        uint16_t start = message.ENDS[column - 1];
        return {message.BYTES + start, static_cast<std::size_t>(message.ENDS[column] - start)};
    }
}

// The keywords the template of the texts is extracted by (xgettext -kTR
// -kTRC:1c,2). TRC gives a text a context, for texts written alike that
// mean different things, such as a key.
#define TR(original) TRANSLATED<CATALOGPLACE("", original)>(original)
#define TRC(context, original) TRANSLATED<CATALOGPLACE(context, original)>(original)
