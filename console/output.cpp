// SPDX-License-Identifier: MIT
// OUTPUT: buffered writing, the write-out, the field-width rule, the write
// operations, and the end of a statement on OUTPUT and INPUT alike.
#include <cstring>

#include <arithmeum/console.h>
#include "controlbytes.h"
#include "layer.h"
#include "platform.h"

// One write request for the buffered bytes, starting at `from`. Returns the
// count taken or the negated failure code. A break key meanwhile is held.
static int32_t HANDOVER(TEXT& file, uint16_t from, uint16_t count)
{
    BEGINBREAKHOLD();
    int32_t taken = PLATFORMINUSE->WRITE(file.STREAM, file.DATA + from, count);
    ENDBREAKHOLD();
    return taken;
}

// A terminal whose write was cut short (stopped, or not read for a while)
// is handed the rest until it has taken every byte. A request that takes
// nothing at all would never end: that is a short write as to a file.
static uint16_t TERMINALWRITEOUT(TEXT& file)
{
    uint16_t count = file.NEXTPOS;
    file.NEXTPOS = 0;
    for (uint16_t done = 0; done < count;) {
        int32_t taken = HANDOVER(file, done, static_cast<uint16_t>(count - done));
        if (taken < 0)
            return static_cast<uint16_t>(-taken);
        if (taken == 0)
            return 101;
        done = static_cast<uint16_t>(done + taken);
    }
    return 0;
}

// A file that took fewer bytes than it was handed fails with 101.
// An empty buffer makes no request.
static uint16_t FILEWRITEOUT(TEXT& file)
{
    uint16_t count = file.NEXTPOS;
    file.NEXTPOS = 0;
    if (count == 0)
        return 0;
    int32_t taken = HANDOVER(file, 0, count);
    if (taken < 0)
        return static_cast<uint16_t>(-taken);
    return taken < count ? 101 : 0;
}

static uint16_t OPENOUTPUT(TEXT& file)
{
    file.STREAM = STANDARDOUTPUT;
    bool terminal = PLATFORMINUSE->ISTERMINAL(file.STREAM);
    file.TRANSFEROP = terminal ? TERMINALWRITEOUT : FILEWRITEOUT;
    file.FLUSHOP = terminal ? TERMINALWRITEOUT : nullptr;
    file.CLOSEOP = KEEPSTREAMOPEN;
    return 0;
}

void OPENFORWRITING(TEXT& file)
{
    BINDTEXT(file, OPENOUTPUT);
    file.MODE = MODEOUTPUT;
    KEEPRESULT(file.OPENOP(file));
}

static bool READYFOROUTPUT(TEXT& file)
{
    if (INOUTRES != 0)
        return false;
    if (file.MODE != MODEOUTPUT) {
        INOUTRES = 105;
        return false;
    }
    return true;
}

// Copy into the buffer; a full buffer is written out at once. A failed
// write-out does not stop the copying: later bytes still go in.
// A count of any size: a text is never cut, however long.
static void PUTBYTES(TEXT& file, const uint8_t* bytes, size_t count)
{
    while (count > 0) {
        uint16_t room = static_cast<uint16_t>(file.CAPACITY - file.NEXTPOS);
        uint16_t chunk = count < room ? static_cast<uint16_t>(count) : room;
        std::memcpy(file.DATA + file.NEXTPOS, bytes, chunk);
        file.NEXTPOS = static_cast<uint16_t>(file.NEXTPOS + chunk);
        bytes += chunk;
        count -= chunk;
        if (file.NEXTPOS == file.CAPACITY)
            KEEPRESULT(file.TRANSFEROP(file));
    }
}

static void PUTBLANKS(TEXT& file, int32_t count)
{
    static const uint8_t BLANKS[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                       ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    for (; count > 0; count -= 16)
        PUTBYTES(file, BLANKS, static_cast<uint16_t>(count < 16 ? count : 16));
}

// Decide readiness, then put `count` bytes of `text` right-aligned in `width`
// (blanks on the left; a text is never cut).
static void WRITEFIELD(TEXT& file, const uint8_t* text, size_t count, int16_t width)
{
    if (!READYFOROUTPUT(file))
        return;
    if (width > 0 && static_cast<size_t>(width) > count)
        PUTBLANKS(file, width - static_cast<int32_t>(count));
    PUTBYTES(file, text, count);
}

void WRITETEXT(TEXT& file, std::string_view s, int16_t width)
{
    WRITEFIELD(file, reinterpret_cast<const uint8_t*>(s.data()), s.size(), width);
}

void WRITECHAR(TEXT& file, uint8_t ch, int16_t width)
{
    WRITEFIELD(file, &ch, 1, width);
}

// The bytes as READCHARACTER packs them, the first one highest: below 256
// the one byte, 0 included; above, every byte from the highest one that is
// not 0 down.
void WRITECHARACTER(TEXT& file, uint32_t ch, int16_t width)
{
    uint8_t bytes[4];
    uint16_t count = 0;
    for (int shift = 24; shift > 0; shift -= 8)
        if (ch >> shift != 0)
            bytes[count++] = static_cast<uint8_t>(ch >> shift);
    bytes[count++] = static_cast<uint8_t>(ch);
    WRITEFIELD(file, bytes, count, width);
}

void WRITEINT(TEXT& file, int32_t v, int16_t width)
{
    // Digits are written backwards from the end of the 11-byte buffer.
    uint8_t text[11];
    uint8_t* start = text + sizeof text;
    uint32_t magnitude = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    do {
        *--start = static_cast<uint8_t>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (v < 0)
        *--start = '-';
    WRITEFIELD(file, start, static_cast<uint16_t>(text + sizeof text - start), width);
}

void WRITEFIXED(TEXT& file, REAL r, int16_t width, int16_t decimals)
{
    uint8_t text[52];
    uint16_t length = FIXEDTEXT(r, decimals, text);
    WRITEFIELD(file, text, length, width);
}

// A terminal is handed what was written, and a break key held meanwhile
// is taken.
void ENDSTATEMENT(TEXT& file)
{
    if (file.FLUSHOP != nullptr && INOUTRES == 0)
        KEEPRESULT(file.FLUSHOP(file));
    TAKEHELDBREAK();
}

void ENDLINE(TEXT& file)
{
    static const uint8_t CRLF[2] = {CR, LF};
    WRITEFIELD(file, CRLF, 2, 0);
    ENDSTATEMENT(file);
}
