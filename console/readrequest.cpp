// SPDX-License-Identifier: MIT
// A read request of the layer, made of the platform's raw reads by the rules
// its table names, the same for every platform: the bytes that the line-end
// translation held back go first, then an end of input that stays, then one
// raw read, its LF line ends brought to CR LF. A UTF-8 byte order mark at
// the very start of the stream is no character: an editor writes it, no
// one types it.
#include <arithmeum/console.h>
#include "layer.h"
#include "lineends.h"
#include "platform.h"

static LINEENDS LINES;
static bool ENDED;       // a request has delivered nothing
static bool STARTPASSED; // a request has delivered the stream's first bytes

void RESETREADREQUESTS()
{
    LINES.AFTERCR = false;
    LINES.HELDCOUNT = 0;
    ENDED = false;
    STARTPASSED = false;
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

// One request of the platform's, its line ends as the platform's rules say.
static int32_t RAWREQUEST(const PLATFORM& platform, uint16_t stream, uint8_t* into, uint16_t max)
{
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

static const uint8_t BYTEORDERMARK[3] = {0xEF, 0xBB, 0xBF};

// How many of the `count` bytes begin the mark (all 3 when it stands whole).
static uint16_t MARKBEGUN(const uint8_t* bytes, int32_t count)
{
    uint16_t matched = 0;
    while (matched < 3 && matched < count && bytes[matched] == BYTEORDERMARK[matched])
        ++matched;
    return matched;
}

// The first delivery of the stream without a mark at its start: a start
// that could still be the mark waits for the next bytes; the mark alone
// waits for what follows it.
static int32_t WITHOUTMARK(const PLATFORM& platform, uint16_t stream, uint8_t* into, uint16_t max,
                           int32_t got)
{
    while (got > 0 && got < 3 && MARKBEGUN(into, got) == got) {
        int32_t more = RAWREQUEST(platform, stream, into + got, static_cast<uint16_t>(max - got));
        if (more < 0) {
            // The failure first; the bytes that came wait for a read after it.
            for (int32_t at = 0; at < got; ++at)
                LINES.HELD[at] = into[at];
            LINES.HELDCOUNT = static_cast<uint16_t>(got);
            return more;
        }
        if (more == 0)
            return got; // the end: the bytes that came are the input
        got += more;
    }
    if (got < 3 || MARKBEGUN(into, got) < 3)
        return got;
    for (int32_t at = 3; at < got; ++at)
        into[at - 3] = into[at];
    got -= 3;
    return got > 0 ? got : RAWREQUEST(platform, stream, into, max);
}

int32_t READREQUEST(uint16_t stream, uint8_t* into, uint16_t max)
{
    const PLATFORM& platform = *PLATFORMINUSE;
    int32_t got = RAWREQUEST(platform, stream, into, max);
    if (STARTPASSED || got <= 0)
        return got;
    STARTPASSED = true;
    return WITHOUTMARK(platform, stream, into, max, got);
}
