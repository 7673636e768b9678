// SPDX-License-Identifier: MIT
// The language choice: the locale names a language, LANGUAGE a list of them;
// the system's display language stands for an unset locale.
#include "language.h"

#include <cstdlib>

#include <arithmeum/dialogue.h>

#include "texts.h"

constexpr uint8_t ORIGINAL = 0;
constexpr uint8_t UNNAMED = 0xFE; // a name that is no language of ours

// An empty variable counts as unset, as it does for gettext.
static bool SET(const char* value)
{
    return value != nullptr && *value != '\0';
}

// The text up to `end` (npos: all of it). string_view's substr would do,
// but its check throws, and the exception machinery it links in costs
// every program's start-up hundreds of relocations.
static std::string_view BEFORE(std::string_view text, std::size_t end)
{
    return {text.data(), end < text.size() ? end : text.size()};
}

static std::string_view AFTER(std::string_view text, std::size_t start)
{
    return start < text.size() ? std::string_view{text.data() + start, text.size() - start}
                               : std::string_view{};
}

// The C locale under any of its names: the texts as they were written.
static bool CLOCALE(std::string_view locale)
{
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// The C locale, and el@latin, the original's own name: Greek written in
// Latin script, as gettext names a script by the modifier, stand for the
// original texts. "el_GR.UTF-8@euro" names the language "el", as "el-GR"
// does on Windows; UNNAMED when no catalog is for it.
static uint8_t NAMED(std::string_view locale, std::span<const std::string_view> catalogs)
{
    if (CLOCALE(locale))
        return ORIGINAL;
    std::string_view language = BEFORE(locale, locale.find_first_of("_-.@"));
    std::size_t at = locale.find('@');
    if (language == "el" && at != std::string_view::npos && AFTER(locale, at + 1) == "latin")
        return ORIGINAL;
    for (std::size_t place = 0; place < catalogs.size(); ++place)
        if (catalogs[place] == language)
            return static_cast<uint8_t>(place + 1);
    return UNNAMED;
}

uint8_t CHOOSELANGUAGE(const char* lc_all, const char* lc_messages, const char* lang,
                       const char* language, const char* display,
                       std::span<const std::string_view> catalogs)
{
    const char* locale = SET(lc_all) ? lc_all : SET(lc_messages) ? lc_messages : SET(lang) ? lang : display;
    if (!SET(locale) || CLOCALE(locale))
        return ORIGINAL; // and LANGUAGE is not looked at
    if (!SET(language)) {
        uint8_t named = NAMED(locale, catalogs);
        return named == UNNAMED ? ORIGINAL : named;
    }
    // The colon list in order: the first language with a catalog; a C
    // locale or el@latin in the list stands for the original texts.
    std::string_view list = language;
    while (!list.empty()) {
        std::size_t colon = list.find(':');
        std::string_view entry = BEFORE(list, colon);
        list = colon == std::string_view::npos ? std::string_view{} : AFTER(list, colon + 1);
        if (entry.empty())
            continue;
        if (uint8_t chosen = NAMED(entry, catalogs); chosen != UNNAMED)
            return chosen;
    }
    return ORIGINAL;
}

uint8_t CHOSENLANGUAGE = UNCHOSEN;

// Chosen once, at the first text shown; getenv reads the environment the
// process started with. Only where it sets no locale is the system asked
// for the display language (on Windows one call; elsewhere nothing is).
uint8_t CHOOSEFROMENVIRONMENT()
{
    std::string_view codes[LANGUAGECOUNT];
    for (std::size_t place = 0; place < LANGUAGECOUNT; ++place)
        codes[place] = LANGUAGECODES[place];
    const char* lc_all = std::getenv("LC_ALL");
    const char* lc_messages = std::getenv("LC_MESSAGES");
    const char* lang = std::getenv("LANG");
    const char* display = SET(lc_all) || SET(lc_messages) || SET(lang) ? nullptr : SYSTEMLANGUAGE();
    CHOSENLANGUAGE = CHOOSELANGUAGE(lc_all, lc_messages, lang, std::getenv("LANGUAGE"), display, codes);
    if (CHOSENLANGUAGE != ORIGINAL) {
        // TRANSLATORS: on Windows, the last line of a program started on a
        // console of its own (by a double-click), before its window closes.
        WAITLINE(TR("Press Enter to close this window."));
    }
    return CHOSENLANGUAGE;
}
