// SPDX-License-Identifier: MIT
// The language choice: the locale names a language, LANGUAGE a list of them.
#include "language.h"

#include <cstdlib>

#include "texts.h"

constexpr uint8_t ORIGINAL = 0;

// An empty variable counts as unset, as it does for gettext.
static bool SET(const char* value)
{
    return value != nullptr && *value != '\0';
}

// The C locale under any of its names: the texts as they were written.
static bool CLOCALE(std::string_view locale)
{
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// The text up to `end` (npos: all of it). string_view's substr would do,
// but its check throws, and the exception machinery it links in costs
// every program's start-up hundreds of relocations.
static std::string_view BEFORE(std::string_view text, std::size_t end)
{
    return {text.data(), end < text.size() ? end : text.size()};
}

// "el_GR.UTF-8@euro" names the language "el".
static uint8_t CATALOGFOR(std::string_view locale, std::span<const std::string_view> catalogs)
{
    std::string_view language = BEFORE(locale, locale.find_first_of("_.@"));
    for (std::size_t place = 0; place < catalogs.size(); ++place)
        if (catalogs[place] == language)
            return static_cast<uint8_t>(place + 1);
    return ORIGINAL;
}

uint8_t CHOOSELANGUAGE(const char* lc_all, const char* lc_messages, const char* lang,
                       const char* language, std::span<const std::string_view> catalogs)
{
    const char* locale = SET(lc_all) ? lc_all : SET(lc_messages) ? lc_messages : lang;
    if (!SET(locale) || CLOCALE(locale))
        return ORIGINAL; // and LANGUAGE is not looked at
    if (!SET(language))
        return CATALOGFOR(locale, catalogs);
    // The colon list in order: the first language with a catalog; a C
    // locale in the list stands for the original texts.
    std::string_view list = language;
    while (!list.empty()) {
        std::size_t colon = list.find(':');
        std::string_view entry = BEFORE(list, colon);
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
        if (entry.empty())
            continue;
        if (CLOCALE(entry))
            return ORIGINAL;
        if (uint8_t chosen = CATALOGFOR(entry, catalogs))
            return chosen;
    }
    return ORIGINAL;
}

uint8_t CHOSENLANGUAGE = UNCHOSEN;

// Chosen once, at the first text shown; getenv reads the environment the
// process started with, and asks the system for nothing.
uint8_t CHOOSEFROMENVIRONMENT()
{
    std::string_view codes[LANGUAGECOUNT];
    for (std::size_t place = 0; place < LANGUAGECOUNT; ++place)
        codes[place] = LANGUAGECODES[place];
    CHOSENLANGUAGE = CHOOSELANGUAGE(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"),
                                    std::getenv("LANGUAGE"), codes);
    return CHOSENLANGUAGE;
}
