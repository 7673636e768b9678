// Locations in the run-time error report: the first group names the source
// unit (the folder of the source file), the second is the source line.
#include <cstring>

#include "console.h"

namespace {
struct UNIT {
    const char* FOLDER;
    uint16_t NUMBER;
};

// The unit numbers follow the list of subsystems: 1 the console layer,
// 2 to 6 the programs. Any other source (a test) is unit FFFF.
constexpr UNIT UNITS[] = {
    {"console", 1},   {"mirrorword", 2}, {"oddsquare", 3},
    {"digisort", 4},  {"fractcalc", 5},  {"cubesum", 6},
};
constexpr uint16_t OTHERUNIT = 0xFFFF;
} // namespace

static uint16_t UNITOF(const char* path)
{
    // The folder is the path component before the file's own name.
    const char* name = std::strrchr(path, '/');
    if (name == nullptr)
        return OTHERUNIT;
    const char* folder = name;
    while (folder > path && folder[-1] != '/')
        --folder;
    size_t length = static_cast<size_t>(name - folder);
    for (const UNIT& unit : UNITS)
        if (std::strlen(unit.FOLDER) == length && std::memcmp(unit.FOLDER, folder, length) == 0)
            return unit.NUMBER;
    return OTHERUNIT;
}

LOCATION LOCATIONOF(const WHERE& where)
{
    return {UNITOF(where.file_name()), static_cast<uint16_t>(where.line())};
}
