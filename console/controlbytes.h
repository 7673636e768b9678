// SPDX-License-Identifier: MIT
// The control bytes of the dialogue's byte rules, named once.
#pragma once
#include <cstdint>

constexpr uint8_t CR = 13; // ends a line, on output before LF
constexpr uint8_t LF = 10;
constexpr uint8_t CTRLZ = 26; // reads as the end of input; what READCHAR gives there
