// SPDX-License-Identifier: MIT
// UTF-16 from the console to UTF-8 for the layer, and back for the screen.
#include "consoletext.h"

#include <cstring>

constexpr uint32_t REPLACEMENT = 0xFFFD;

static bool ISHIGHHALF(uint32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

static bool ISLOWHALF(uint32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The UTF-8 of a code point (no surrogate) at `out`: its length.
static uint16_t PUTUTF8(uint32_t point, uint8_t* out)
{
    if (point < 0x80) {
        out[0] = static_cast<uint8_t>(point);
        return 1;
    }
    if (point < 0x800) {
        out[0] = static_cast<uint8_t>(0xC0 | point >> 6);
        out[1] = static_cast<uint8_t>(0x80 | (point & 0x3F));
        return 2;
    }
    if (point < 0x10000) {
        out[0] = static_cast<uint8_t>(0xE0 | point >> 12);
        out[1] = static_cast<uint8_t>(0x80 | (point >> 6 & 0x3F));
        out[2] = static_cast<uint8_t>(0x80 | (point & 0x3F));
        return 3;
    }
    out[0] = static_cast<uint8_t>(0xF0 | point >> 18);
    out[1] = static_cast<uint8_t>(0x80 | (point >> 12 & 0x3F));
    out[2] = static_cast<uint8_t>(0x80 | (point >> 6 & 0x3F));
    out[3] = static_cast<uint8_t>(0x80 | (point & 0x3F));
    return 4;
}

// The units of one read made UTF-8 into the held bytes.
static void HOLDUTF8(CONSOLEREAD& state, const wchar_t* units, uint16_t count)
{
    state.HELDAT = 0;
    state.HELDCOUNT = 0;
    for (uint16_t i = 0; i < count; ++i) {
        uint32_t unit = static_cast<uint16_t>(units[i]);
        uint32_t point = unit;
        if (state.HIGHHALF != 0) {
            uint32_t high = static_cast<uint16_t>(state.HIGHHALF);
            state.HIGHHALF = 0;
            if (ISLOWHALF(unit)) {
                point = 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00);
                state.HELDCOUNT = static_cast<uint16_t>(state.HELDCOUNT + PUTUTF8(point, state.HELD + state.HELDCOUNT));
                continue;
            }
            state.HELDCOUNT = static_cast<uint16_t>(state.HELDCOUNT + PUTUTF8(REPLACEMENT, state.HELD + state.HELDCOUNT));
        }
        if (ISHIGHHALF(unit)) {
            state.HIGHHALF = units[i];
            continue;
        }
        if (ISLOWHALF(unit))
            point = REPLACEMENT;
        state.HELDCOUNT = static_cast<uint16_t>(state.HELDCOUNT + PUTUTF8(point, state.HELD + state.HELDCOUNT));
    }
}

RAWDELIVERY READCONSOLEUTF8(CONSOLEREAD& state, WIDEREADER read, uint8_t* into, uint16_t max)
{
    while (state.HELDCOUNT == 0) {
        wchar_t units[CONSOLEREADUNITS];
        RAWDELIVERY got = read(units, max < CONSOLEREADUNITS ? max : CONSOLEREADUNITS);
        if (got.COUNT == 0 && state.HIGHHALF != 0) {
            // The end came before the low half: the high half's U+FFFD
            // first, and the next request reads the end again.
            state.HIGHHALF = 0;
            state.HELDAT = 0;
            state.HELDCOUNT = PUTUTF8(REPLACEMENT, state.HELD);
            continue;
        }
        if (got.COUNT <= 0)
            return got;
        HOLDUTF8(state, units, static_cast<uint16_t>(got.COUNT));
    }
    uint16_t count = state.HELDCOUNT < max ? state.HELDCOUNT : max;
    std::memcpy(into, state.HELD + state.HELDAT, count);
    state.HELDAT = static_cast<uint16_t>(state.HELDAT + count);
    state.HELDCOUNT = static_cast<uint16_t>(state.HELDCOUNT - count);
    return {count, false};
}

// How many bytes the sequence that `lead` begins has (0: no sequence
// begins with it), and the range its byte at `index` (1 to 3) must lie in.
static uint8_t SEQUENCELENGTH(uint8_t lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

static bool FITS(uint8_t lead, uint8_t index, uint8_t byte)
{
    uint8_t low = 0x80, high = 0xBF;
    if (index == 1) {
        if (lead == 0xE0)
            low = 0xA0; // shorter forms are overlong
        else if (lead == 0xED)
            high = 0x9F; // past it lie the surrogates
        else if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // past it lies U+10FFFF
    }
    return byte >= low && byte <= high;
}

static uint16_t PUTWIDE(uint32_t point, wchar_t* out)
{
    if (point < 0x10000) {
        out[0] = static_cast<wchar_t>(point);
        return 1;
    }
    out[0] = static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10));
    out[1] = static_cast<wchar_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    return 2;
}

// The code point of a whole, well-formed sequence.
static uint32_t DECODE(const uint8_t* bytes, uint8_t length)
{
    static const uint8_t LEADBITS[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    uint32_t point = bytes[0] & LEADBITS[length];
    for (uint8_t i = 1; i < length; ++i)
        point = point << 6 | (bytes[i] & 0x3F);
    return point;
}

uint16_t UTF8TOWIDE(CONSOLEWRITE& state, const uint8_t* from, uint16_t count, wchar_t* into, bool last)
{
    uint16_t made = 0;
    for (uint16_t i = 0; i < count; ++i) {
        uint8_t byte = from[i];
        if (state.PENDINGCOUNT > 0) {
            uint8_t lead = state.PENDING[0];
            if (FITS(lead, state.PENDINGCOUNT, byte)) {
                state.PENDING[state.PENDINGCOUNT++] = byte;
                if (state.PENDINGCOUNT == SEQUENCELENGTH(lead)) {
                    made = static_cast<uint16_t>(made + PUTWIDE(DECODE(state.PENDING, state.PENDINGCOUNT), into + made));
                    state.PENDINGCOUNT = 0;
                }
                continue;
            }
            // The sequence is cut short: what came of it is one U+FFFD,
            // and this byte begins anew.
            into[made++] = static_cast<wchar_t>(REPLACEMENT);
            state.PENDINGCOUNT = 0;
        }
        uint8_t length = SEQUENCELENGTH(byte);
        if (length == 1)
            into[made++] = static_cast<wchar_t>(byte);
        else if (length == 0)
            into[made++] = static_cast<wchar_t>(REPLACEMENT);
        else
            state.PENDING[state.PENDINGCOUNT++] = byte;
    }
    if (last && state.PENDINGCOUNT > 0) {
        into[made++] = static_cast<wchar_t>(REPLACEMENT);
        state.PENDINGCOUNT = 0;
    }
    return made;
}
