// SPDX-License-Identifier: MIT
// Inside the console layer: the shared tail of every write operation.
#pragma once
#include <cstdint>

#include "text.h"

// Decide readiness, then put `count` bytes of `text` right-aligned in `width`
// (blanks on the left; a text is never cut).
void WRITEFIELD(TEXT& file, const uint8_t* text, uint16_t count, int16_t width);
