// SPDX-License-Identifier: MIT
// Console text on Windows, apart from its system calls: the UTF-16 that a
// console read gives made UTF-8 for the layer, and the layer's UTF-8 made
// UTF-16 for the console to show, each across request boundaries. So the
// console's code pages play no part and are never changed.
#pragma once
#include <cstdint>

#include "windowsinput.h"

// The most UTF-16 units one console read asks for: a layer request's most.
constexpr uint16_t CONSOLEREADUNITS = 128;

struct CONSOLEREAD {
    uint8_t HELD[4 * CONSOLEREADUNITS]; // UTF-8 of the last read that no request has taken yet
    uint16_t HELDAT;
    uint16_t HELDCOUNT;
    wchar_t HIGHHALF; // a high surrogate that ended the last read, for the next one; 0 if none
};

// One console read of at most `max` UTF-16 units into `into`; COUNT is in units.
using WIDEREADER = RAWDELIVERY (*)(wchar_t* into, uint16_t max);

// A raw read request on a console for at most `max` bytes: held UTF-8
// first, else one console read (or more, while a read gives only the high
// half of a pair), made UTF-8. A half without its other half, as any
// ill-formed UTF-16, becomes U+FFFD, a high half that the end of input
// follows too.
RAWDELIVERY READCONSOLEUTF8(CONSOLEREAD& state, WIDEREADER read, uint8_t* into, uint16_t max);

struct CONSOLEWRITE {
    uint8_t PENDING[4]; // a sequence begun, the last write cut off; whole once its last byte comes
    uint8_t PENDINGCOUNT;
};

// The most UTF-16 units that UTF8TOWIDE makes of `count` bytes.
constexpr uint16_t WIDEUNITSFOR(uint16_t count)
{
    return static_cast<uint16_t>(count + 3);
}

// `count` bytes of UTF-8 as UTF-16 units in `into` (room for
// WIDEUNITSFOR(count)): their number. A sequence cut off at the end waits
// for the next write; each maximal ill-formed part becomes U+FFFD. With
// `last`, nothing waits: a cut-off sequence becomes U+FFFD too.
uint16_t UTF8TOWIDE(CONSOLEWRITE& state, const uint8_t* from, uint16_t count, wchar_t* into,
                    bool last = false);
