// SPDX-License-Identifier: MIT
// Windows error numbers as the layer's failure codes.
#include "windowsfailure.h"

// From winerror.h, without all of windows.h: the critical errors run from
// ERROR_WRITE_PROTECT to ERROR_GEN_FAILURE; ERROR_IO_DEVICE is a device's too.
constexpr uint32_t WRITEPROTECT = 19;
constexpr uint32_t GENFAILURE = 31;
constexpr uint32_t IODEVICE = 1117;

int32_t WINDOWSFAILURE(uint32_t error, uint16_t folded)
{
    if ((error >= WRITEPROTECT && error <= GENFAILURE) || error == IODEVICE)
        return -static_cast<int32_t>(150 + (error & 31));
    // The layer keeps 16 bits of a code; the status is the low 8 of them.
    uint32_t code = error & 0xFFFF;
    if ((code & 0xFF) == 0 || (code & 0xFF) == 0xFF)
        code = folded;
    return -static_cast<int32_t>(code);
}
