// SPDX-License-Identifier: MIT
// The code a failed Windows request gives the layer, made of its error number.
#pragma once
#include <cstdint>

// What a failed request was doing: the code of a failure whose error number
// cannot stand for itself.
constexpr uint16_t READFAILED = 100;
constexpr uint16_t WRITEFAILED = 101;

// The negated code for the Windows error number `error` of a failed request
// (`folded` is READFAILED or WRITEFAILED). The exit status is the code's low
// 8 bits: an error number whose low 8 bits are 0 or 255 would read as success
// or as the break key, and is `folded` instead. Device failures are 150 and up.
int32_t WINDOWSFAILURE(uint32_t error, uint16_t folded);
