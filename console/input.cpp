// SPDX-License-Identifier: MIT
// INPUT: the refill, peeking and consuming, and the four reading operations.
#include <arithmeum/console.h>
#include "controlbytes.h"
#include "layer.h"

static bool LASTTOKENFOUND; // the last READINT found a token
static bool LASTCHARFOUND;  // the last READCHAR took a character

constexpr int ENDOFINPUT = 256; // what a peek yields when nothing came

void RESETINPUT()
{
    LASTTOKENFOUND = false;
    LASTCHARFOUND = false;
    RESETREADREQUESTS();
}

bool TOKENFOUND()
{
    return LASTTOKENFOUND;
}

bool CHARFOUND()
{
    return LASTCHARFOUND;
}

// One read request for up to CAPACITY bytes into DATA.
static uint16_t REFILL(TEXT& file)
{
    int32_t delivered = READREQUEST(file.STREAM, file.DATA, file.CAPACITY);
    file.NEXTPOS = 0;
    if (delivered < 0) {
        file.FILLED = 0;
        return static_cast<uint16_t>(-delivered);
    }
    file.FILLED = static_cast<uint16_t>(delivered);
    return 0;
}

static uint16_t OPENINPUT(TEXT& file)
{
    file.STREAM = STANDARDINPUT;
    file.TRANSFEROP = REFILL;
    file.FLUSHOP = nullptr;
    file.CLOSEOP = KEEPSTREAMOPEN;
    return 0;
}

void OPENFORREADING(TEXT& file)
{
    BINDTEXT(file, OPENINPUT);
    file.MODE = MODEINPUT;
    KEEPRESULT(file.OPENOP(file));
}

static bool READYFORINPUT(TEXT& file)
{
    if (INOUTRES != 0)
        return false;
    if (file.MODE != MODEINPUT) {
        INOUTRES = 104;
        return false;
    }
    return true;
}

// The next byte, refilling an empty buffer first; ENDOFINPUT when the
// buffer is still empty afterwards. Never consumes.
static int PEEK(TEXT& file)
{
    if (file.NEXTPOS < file.FILLED)
        return file.DATA[file.NEXTPOS];
    KEEPRESULT(file.TRANSFEROP(file));
    if (file.NEXTPOS < file.FILLED)
        return file.DATA[file.NEXTPOS];
    return ENDOFINPUT;
}

static void CONSUME(TEXT& file)
{
    ++file.NEXTPOS;
}

static int HEXDIGIT(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A token as an integer: optional sign, then "$" and hexadecimal digits
// (any 32 bits, two's complement) or decimal digits up to 2147483647.
static bool CONVERT(const uint8_t* token, uint16_t length, int32_t& value)
{
    uint16_t at = 0;
    bool negative = false;
    if (token[0] == '+' || token[0] == '-') {
        negative = token[0] == '-';
        at = 1;
    }
    bool hexadecimal = at < length && token[at] == '$';
    if (hexadecimal)
        ++at;
    if (at == length)
        return false;
    uint32_t magnitude = 0;
    for (; at < length; ++at) {
        if (hexadecimal) {
            int digit = HEXDIGIT(token[at]);
            if (digit < 0 || magnitude >> 28 != 0)
                return false;
            magnitude = magnitude << 4 | static_cast<uint32_t>(digit);
        } else {
            uint8_t c = token[at];
            if (c < '0' || c > '9')
                return false;
            uint64_t next = uint64_t{magnitude} * 10 + (c - '0');
            if (next > 2147483647)
                return false;
            magnitude = static_cast<uint32_t>(next);
        }
    }
    value = static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
    return true;
}

int32_t READINT(TEXT& file)
{
    LASTTOKENFOUND = false;
    if (!READYFORINPUT(file))
        return 0;
    int next = PEEK(file);
    while (next != ENDOFINPUT && next != CTRLZ && next <= ' ') {
        CONSUME(file);
        next = PEEK(file);
    }
    uint8_t token[32];
    uint16_t length = 0;
    while (next != ENDOFINPUT && next > ' ') {
        CONSUME(file); // a 33rd and later character is consumed and dropped
        if (length < sizeof token)
            token[length++] = static_cast<uint8_t>(next);
        next = PEEK(file);
    }
    if (length == 0)
        return 0;
    LASTTOKENFOUND = true;
    int32_t value;
    if (!CONVERT(token, length, value)) {
        INOUTRES = 106;
        return 0;
    }
    return value;
}

uint8_t READCHAR(TEXT& file)
{
    LASTCHARFOUND = false;
    if (!READYFORINPUT(file))
        return CTRLZ;
    int next = PEEK(file);
    if (next == ENDOFINPUT)
        return CTRLZ;
    CONSUME(file);
    LASTCHARFOUND = true;
    return static_cast<uint8_t>(next);
}

// The continuation bytes that may follow a lead byte in well-formed UTF-8:
// the first one's range depends on the lead (no overlong form, no
// surrogate, nothing past U+10FFFF); the later ones are 80-BF.
struct UTF8LEAD {
    uint8_t CONTINUATIONS; // 0: the byte is a character of its own
    uint8_t FIRSTLOW, FIRSTHIGH;
};

static UTF8LEAD LEADOF(uint8_t lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return {1, 0x80, 0xBF};
    if (lead == 0xE0)
        return {2, 0xA0, 0xBF};
    if (lead == 0xED)
        return {2, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return {2, 0x80, 0xBF};
    if (lead == 0xF0)
        return {3, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3)
        return {3, 0x80, 0xBF};
    if (lead == 0xF4)
        return {3, 0x80, 0x8F};
    return {0, 0, 0};
}

uint32_t READCHARACTER(TEXT& file)
{
    uint32_t character = READCHAR(file);
    if (!LASTCHARFOUND)
        return character;
    // The lead byte takes each continuation byte that fits, one peek at a
    // time; the first one that does not fit stays for the next character.
    // CR, LF, byte 26 and the end of input never fit.
    UTF8LEAD lead = LEADOF(static_cast<uint8_t>(character));
    uint8_t low = lead.FIRSTLOW, high = lead.FIRSTHIGH;
    for (uint8_t taken = 0; taken < lead.CONTINUATIONS; ++taken) {
        int next = PEEK(file);
        if (next == ENDOFINPUT || next < low || next > high)
            break;
        CONSUME(file);
        character = character << 8 | static_cast<uint32_t>(next);
        low = 0x80;
        high = 0xBF;
    }
    return character;
}

void SKIPLINE(TEXT& file)
{
    if (READYFORINPUT(file)) {
        for (int next = PEEK(file); next != ENDOFINPUT && next != CTRLZ; next = PEEK(file)) {
            CONSUME(file);
            if (next == CR) {
                if (PEEK(file) == LF)
                    CONSUME(file);
                break;
            }
        }
    }
    ENDSTATEMENT(file);
}

bool ATLINEEND(TEXT& file)
{
    if (!READYFORINPUT(file))
        return false;
    int next = PEEK(file);
    return next == ENDOFINPUT || next == CTRLZ || next == CR;
}

// The byte the last operation stopped at, as it stands in the buffer: an
// empty buffer is asked nothing, so a terminal is never waited for here.
bool ATINPUTEND(TEXT& file)
{
    if (INPUTENDED())
        return true;
    return file.MODE == MODEINPUT && file.NEXTPOS < file.FILLED && file.DATA[file.NEXTPOS] == CTRLZ;
}
