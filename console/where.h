// Where a statement stands in the source, taken by default from the caller.
//
// The unit is the CONSOLE_UNIT that the caller's source is built with (its
// build sets it, e.g. -DCONSOLE_UNIT=0x0101); a source built without one is
// unit 0000. The compiler fills in the caller's line through the defaulted
// constructor argument (std::source_location would do the same, but not
// every compiler this builds with has it).
#pragma once
#include <cstdint>

#ifndef CONSOLE_UNIT
#define CONSOLE_UNIT 0x0000
#endif

struct WHERE {
    uint16_t SOURCEUNIT;
    uint32_t SOURCELINE;

    explicit constexpr WHERE(uint16_t unit = CONSOLE_UNIT, uint32_t line = __builtin_LINE())
        : SOURCEUNIT(unit), SOURCELINE(line)
    {
    }
};
