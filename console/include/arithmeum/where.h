// SPDX-License-Identifier: MIT
// Where a statement stands in the source, taken by default from the caller.
//
// The compiler fills in the caller's line through a defaulted constructor
// argument (std::source_location would do the same, but not every compiler
// this builds with has it). The unit is CONSOLE_UNIT, which the build
// defines for each program's sources (a program outside this tree sets it
// in one line, e.g. -DCONSOLE_UNIT=0x0101); a source built without it is
// unit 0000. The operations name it in their default arguments,
// WHERE(CONSOLE_UNIT), each caller's own, and not this class: a class must
// read the same in every source file that includes it.
#pragma once
#include <cstdint>

#ifndef CONSOLE_UNIT
#define CONSOLE_UNIT 0x0000
#endif

struct WHERE {
    uint16_t SOURCEUNIT;
    uint32_t SOURCELINE;

    // explicit: a number passed by mistake is never taken for a location.
    explicit constexpr WHERE(uint16_t unit, uint32_t line = __builtin_LINE())
        : SOURCEUNIT(unit), SOURCELINE(line)
    {
    }
};
