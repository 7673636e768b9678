// SPDX-License-Identifier: MIT
// TR("original"): a program's text in the language its reader asked for.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <catalog.h>

// 0 for the original texts, otherwise 1 + the language's place in
// LANGUAGECODES; chosen from the environment when it is first asked for.
uint8_t LANGUAGE();

// The text's place in the catalog, found while compiling; the catalog's
// size when it has no entry there.
consteval std::size_t CATALOGPLACE(std::string_view original)
{
    for (std::size_t place = 0; place < std::size(CATALOG); ++place)
        if (CATALOG[place].texts[0] == original)
            return place;
    return std::size(CATALOG);
}

// One message's texts, so that a program carries only the messages it
// shows, not the whole catalog.
template <std::size_t PLACE>
inline constexpr MESSAGE TRANSLATIONS = CATALOG[PLACE];

template <std::size_t PLACE>
std::string_view TRANSLATED(std::string_view original)
{
    // Each instantiation discards one arm, which a coverage count shows as never run.
    if constexpr (PLACE == std::size(CATALOG))
        return original; // no translation yet: the original, as gettext gives it
    else
        return TRANSLATIONS<PLACE>.texts[LANGUAGE()];
}

// The keyword the template of the texts is extracted by (xgettext -kTR).
#define TR(original) TRANSLATED<CATALOGPLACE(original)>(original)
