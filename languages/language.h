// SPDX-License-Identifier: MIT
// Which language the programs speak: the reader's choice, as gettext makes it.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// From the values of LC_ALL, LC_MESSAGES, LANG and LANGUAGE (null when
// unset), the system's display language ("el-GR"; null or empty where it
// has none), and the languages there are catalogs for: 0 for the original
// texts, otherwise 1 + the chosen language's place in `catalogs`.
uint8_t CHOOSELANGUAGE(const char* lc_all, const char* lc_messages, const char* lang,
                       const char* language, const char* display,
                       std::span<const std::string_view> catalogs);
