// SPDX-License-Identifier: MIT
// A read request of the layer, made of the platform's raw reads by the rules
// its table names, the same for every platform: the bytes that the line-end
// translation held back go first, then an end of input that stays, then one
// raw read, its LF line ends brought to CR LF.
#include <arithmeum/console.h>
#include "layer.h"
#include "lineends.h"
#include "platform.h"

static LINEENDS LINES;
static bool ENDED; // a request has delivered nothing

void RESETREADREQUESTS()
{
    LINES.AFTERCR = false;
    LINES.HELDCOUNT = 0;
    ENDED = false;
}

bool INPUTENDED()
{
    return ENDED;
}

// The raw read asks for no more than the translation may hand on at once.
static int32_t TRANSLATEDREAD(const PLATFORM& platform, uint16_t stream, uint8_t* into,
                              uint16_t max)
{
    uint8_t raw[TEXTCAPACITY];
    uint16_t ask = max < sizeof raw ? max : sizeof raw;
    int32_t got = platform.READ(stream, raw, ask);
    if (got <= 0)
        return got;
    return TRANSLATELINEENDS(LINES, raw, static_cast<uint16_t>(got), into, ask);
}

int32_t READREQUEST(uint16_t stream, uint8_t* into, uint16_t max)
{
    const PLATFORM& platform = *PLATFORMINUSE;
    if (LINES.HELDCOUNT > 0)
        return DELIVERHELD(LINES, into, max);
    if (ENDED && platform.ENDSTAYS)
        return 0;
    int32_t got = platform.LFLINES ? TRANSLATEDREAD(platform, stream, into, max)
                                   : platform.READ(stream, into, max);
    if (got == 0)
        ENDED = true;
    return got;
}
