// SPDX-License-Identifier: MIT
// The language choice from LC_ALL, LC_MESSAGES, LANG and LANGUAGE, as gettext
// makes it, and from the system's display language where they name none.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "case_name.h"
#include "language.h"
#include "texts.h"

namespace {

constexpr std::array<std::string_view, 2> CATALOGS = {"el", "en"};
constexpr uint8_t ORIGINAL = 0, GREEK = 1, ENGLISH = 2;

struct Choice {
    const char* NAME;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* language;
    uint8_t chosen;
    const char* display = nullptr; // the system's display language, where it has one
};

const Choice CHOICES[] = {
    {"NothingSet", nullptr, nullptr, nullptr, nullptr, ORIGINAL},
    {"LangGreek", nullptr, nullptr, "el_GR.UTF-8", nullptr, GREEK},
    {"LangEnglish", nullptr, nullptr, "en_US.UTF-8", nullptr, ENGLISH},
    {"LangLanguageAlone", nullptr, nullptr, "el", nullptr, GREEK},
    {"LangCodesetAndModifier", nullptr, nullptr, "el_GR.ISO-8859-7@euro", nullptr, GREEK},
    {"LangCodesetWithoutTerritory", nullptr, nullptr, "el.UTF-8", nullptr, GREEK},
    {"LangUnknown", nullptr, nullptr, "fr_FR.UTF-8", nullptr, ORIGINAL},
    {"LangPrefixOfNoLanguage", nullptr, nullptr, "ell_GR", nullptr, ORIGINAL},
    {"MessagesOverLang", nullptr, "en_GB.UTF-8", "el_GR.UTF-8", nullptr, ENGLISH},
    {"AllOverMessages", "el_GR.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", nullptr, GREEK},
    {"EmptyAllIsUnset", "", nullptr, "en_US.UTF-8", nullptr, ENGLISH},
    {"EmptyMessagesIsUnset", nullptr, "", "el_GR.UTF-8", nullptr, GREEK},
    {"CIgnoresLanguage", nullptr, nullptr, "C", "el", ORIGINAL},
    {"PosixIgnoresLanguage", nullptr, nullptr, "POSIX", "en", ORIGINAL},
    {"CUtf8IgnoresLanguage", "C.UTF-8", nullptr, "el_GR.UTF-8", "el", ORIGINAL},
    {"UnsetLocaleIgnoresLanguage", nullptr, nullptr, nullptr, "el", ORIGINAL},
    {"LanguageOverLocale", nullptr, nullptr, "el_GR.UTF-8", "en", ENGLISH},
    {"LanguageFirstWithCatalog", nullptr, nullptr, "fr_FR.UTF-8", "de:fr_FR:en_GB:el", ENGLISH},
    {"LanguageWithoutCatalogGivesOriginal", nullptr, nullptr, "el_GR.UTF-8", "fr:de", ORIGINAL},
    {"LanguageEmptyEntriesSkipped", nullptr, nullptr, "fr_FR.UTF-8", "::el::", GREEK},
    {"LanguageCEntryStopsAtOriginal", nullptr, nullptr, "el_GR.UTF-8", "fr:C:el", ORIGINAL},
    {"EmptyLanguageIsUnset", nullptr, nullptr, "en_US.UTF-8", "", ENGLISH},
    // The original texts are Greek in Latin script: el@latin names them.
    {"LanguageLatinGreekIsOriginal", nullptr, nullptr, "el_GR.UTF-8", "el@latin", ORIGINAL},
    {"LanguageLatinGreekStopsTheList", nullptr, nullptr, "el_GR.UTF-8", "fr:el@latin:en", ORIGINAL},
    {"LanguageLatinGreekWithTerritory", nullptr, nullptr, "en_US.UTF-8", "el_GR@latin", ORIGINAL},
    {"MessagesLatinModifierIsOriginal", nullptr, "el_GR.UTF-8@latin", "en_US.UTF-8", nullptr, ORIGINAL},
    {"LangLatinModifierIsOriginal", nullptr, nullptr, "el_GR@latin", nullptr, ORIGINAL},
    {"LatinModifierOfAnotherLanguage", nullptr, nullptr, "en_US@latin", nullptr, ENGLISH},
    // Windows writes a territory after a hyphen.
    {"LangWindowsForm", nullptr, nullptr, "el-GR", nullptr, GREEK},
    {"LanguageWindowsForm", nullptr, nullptr, "fr_FR.UTF-8", "de-DE:en-US", ENGLISH},
    // The system's display language stands for the locale when LC_ALL,
    // LC_MESSAGES and LANG are unset; LANGUAGE goes over it as over a locale.
    {"DisplayLanguageWhenNothingSet", nullptr, nullptr, nullptr, nullptr, GREEK, "el-GR"},
    {"DisplayLanguageEnglish", nullptr, nullptr, nullptr, nullptr, ENGLISH, "en-US"},
    {"DisplayLanguageUnknown", nullptr, nullptr, nullptr, nullptr, ORIGINAL, "fr-FR"},
    {"DisplayLanguageEmpty", nullptr, nullptr, nullptr, nullptr, ORIGINAL, ""},
    {"DisplayLanguageUnderLanguage", nullptr, nullptr, nullptr, "en", ENGLISH, "el-GR"},
    {"DisplayLanguageUnderOriginalByName", nullptr, nullptr, nullptr, "el@latin", ORIGINAL, "el-GR"},
    {"LangOverDisplayLanguage", nullptr, nullptr, "en_US.UTF-8", nullptr, ENGLISH, "el-GR"},
    {"CLangOverDisplayLanguage", nullptr, nullptr, "C", nullptr, ORIGINAL, "el-GR"},
    {"EmptyLangIsUnsetForTheDisplayLanguage", nullptr, "", "", nullptr, GREEK, "el-GR"},
};

void PrintTo(const Choice& c, std::ostream* out)
{
    *out << c.NAME;
}

class LanguageChoice : public testing::TestWithParam<Choice> {};

TEST_P(LanguageChoice, AsGettextChooses)
{
    const Choice& c = GetParam();
    EXPECT_EQ(CHOOSELANGUAGE(c.lc_all, c.lc_messages, c.lang, c.language, c.display, CATALOGS), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Environments, LanguageChoice, testing::ValuesIn(CHOICES), CASENAME());

// A text that no catalog holds yet is shown as written, in any language.
TEST(Translated, ATextWithoutAnEntryIsTheOriginal)
{
    EXPECT_EQ(TR("A text that no catalog holds"), "A text that no catalog holds");
}

} // namespace
