// Where a statement stands in the source, taken by default from the caller.
//
// The compiler fills in the caller's file and line through the defaulted
// constructor arguments (std::source_location would do the same, but not
// every compiler this builds with has it).
#pragma once
#include <cstdint>

struct WHERE {
    const char* SOURCEFILE;
    uint32_t SOURCELINE;

    constexpr WHERE(const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE())
        : SOURCEFILE(file), SOURCELINE(line)
    {
    }
    constexpr const char* file_name() const { return SOURCEFILE; }
    constexpr uint32_t line() const { return SOURCELINE; }
};
