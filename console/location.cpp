// SPDX-License-Identifier: MIT
// Locations in the run-time error report: the first group is the source
// unit the build gave the caller's source, the second its source line.
#include <arithmeum/console.h>

LOCATION LOCATIONOF(const WHERE& where)
{
    return {where.SOURCEUNIT, static_cast<uint16_t>(where.SOURCELINE)};
}
