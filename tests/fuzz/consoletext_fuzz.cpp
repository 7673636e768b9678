// SPDX-License-Identifier: MIT
// The Windows console text converter on arbitrary bytes, both ways. The
// layer's bytes made UTF-16 are well-formed, the same however the writes cut
// them, and well-formed UTF-8 comes back the same; the console's units made
// UTF-8 are well-formed, the same however the reads and requests cut them,
// and well-formed UTF-16 comes back the same. Nothing is written past the
// room either is given (AddressSanitizer sees every buffer at its size).
//
// The input: byte 0 seeds the cuts (the sizes of the writes, of the reads
// and of the requests); the rest is the bytes written, and, taken in pairs,
// the units read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "consoletext.h"

namespace {

using UNITS = std::vector<uint16_t>;

void REQUIRE(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

// Sizes from 1 to `most`, a different run for each seed.
struct CUTS {
    uint32_t STATE;
    uint16_t NEXT(uint16_t most)
    {
        STATE = STATE * 1103515245u + 12345u;
        return static_cast<uint16_t>(1 + (STATE >> 16) % most);
    }
};

// Is this UTF-8 well-formed: each sequence of its shortest length, no
// surrogate, nothing past U+10FFFF, nothing cut off?
bool WELLFORMEDUTF8(const std::string& bytes)
{
    for (size_t at = 0; at < bytes.size();) {
        uint8_t lead = static_cast<uint8_t>(bytes[at]);
        size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
        if (length == 0 || at + length > bytes.size())
            return false;
        uint32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        for (size_t i = 1; i < length; ++i) {
            uint8_t byte = static_cast<uint8_t>(bytes[at + i]);
            if (byte >> 6 != 2)
                return false;
            point = point << 6 | (byte & 0x3Fu);
        }
        static const uint32_t SHORTEST[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < SHORTEST[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

// Is this UTF-16 well-formed: every high half followed by a low half, and
// every low half after a high one?
bool WELLFORMEDUTF16(const UNITS& units)
{
    for (size_t at = 0; at < units.size(); ++at) {
        if (units[at] >= 0xDC00 && units[at] <= 0xDFFF)
            return false;
        if (units[at] >= 0xD800 && units[at] <= 0xDBFF) {
            if (at + 1 == units.size() || units[at + 1] < 0xDC00 || units[at + 1] > 0xDFFF)
                return false;
            ++at;
        }
    }
    return true;
}

// The bytes written in pieces of sizes up to `most` (all at once for
// 65535), the last write the program's last: the units the screen gets.
UNITS TOWIDE(const std::string& bytes, CUTS cuts, uint16_t most)
{
    UNITS all;
    CONSOLEWRITE state = {};
    size_t at = 0;
    do {
        uint16_t count = static_cast<uint16_t>(std::min<size_t>(cuts.NEXT(most), bytes.size() - at));
        std::vector<uint8_t> piece(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + count));
        std::vector<wchar_t> into(WIDEUNITSFOR(count));
        at += count;
        uint16_t made = UTF8TOWIDE(state, piece.data(), count, into.data(), at == bytes.size());
        REQUIRE(made <= into.size(), "more units than WIDEUNITSFOR gives room for");
        for (uint16_t i = 0; i < made; ++i) {
            REQUIRE(static_cast<uint32_t>(into[i]) <= 0xFFFF, "a unit beyond 16 bits");
            all.push_back(static_cast<uint16_t>(into[i]));
        }
    } while (at < bytes.size());
    REQUIRE(state.PENDINGCOUNT == 0, "bytes left waiting after the last write");
    return all;
}

// The console's scripted reads: pieces of the units, each no longer than
// the read asks for, then the end.
struct SCRIPTEDREADS {
    const UNITS* UNITSREAD;
    size_t AT;
    CUTS SIZES;
    uint16_t MOST;
};
SCRIPTEDREADS* READS;

RAWDELIVERY SCRIPTEDREAD(wchar_t* into, uint16_t max)
{
    REQUIRE(max >= 1 && max <= CONSOLEREADUNITS, "a console read of no units or too many");
    SCRIPTEDREADS& reads = *READS;
    size_t left = reads.UNITSREAD->size() - reads.AT;
    if (left == 0)
        return {0, true};
    uint16_t count = static_cast<uint16_t>(std::min<size_t>({size_t{reads.SIZES.NEXT(reads.MOST)}, left, size_t{max}}));
    for (uint16_t i = 0; i < count; ++i)
        into[i] = static_cast<wchar_t>((*reads.UNITSREAD)[reads.AT + i]);
    reads.AT += count;
    return {count, false};
}

// The units read in pieces up to `mostread`, taken by requests of sizes up
// to `mostrequest`, to the end: the bytes the layer gets.
std::string TOUTF8(const UNITS& units, CUTS cuts, uint16_t mostread, uint16_t mostrequest)
{
    SCRIPTEDREADS reads = {&units, 0, cuts, mostread};
    READS = &reads;
    CONSOLEREAD state = {};
    std::string all;
    // Each unit makes at most 3 bytes, and every request but the last
    // takes at least one; so many requests mean the reader never ends.
    for (size_t requests = 0;; ++requests) {
        REQUIRE(requests <= 3 * units.size() + 4, "requests go on after the end");
        uint16_t max = cuts.NEXT(mostrequest);
        std::vector<uint8_t> into(max);
        RAWDELIVERY got = READCONSOLEUTF8(state, SCRIPTEDREAD, into.data(), max);
        REQUIRE(got.COUNT >= 0 && got.COUNT <= max, "a request given more than its room, or a failure");
        if (got.COUNT == 0) {
            REQUIRE(got.ENDED, "nothing given but no end");
            break;
        }
        all.append(reinterpret_cast<const char*>(into.data()), static_cast<size_t>(got.COUNT));
    }
    REQUIRE(reads.AT == units.size(), "units left unread at the end");
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CUTS cuts = {data[0]};
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    UNITS whole = TOWIDE(bytes, cuts, 65535);
    REQUIRE(WELLFORMEDUTF16(whole), "ill-formed UTF-16 made of the layer's bytes");
    REQUIRE(TOWIDE(bytes, cuts, 1) == whole, "a byte a write gives other units");
    REQUIRE(TOWIDE(bytes, cuts, 5) == whole, "writes cut otherwise give other units");
    std::string back = TOUTF8(whole, cuts, CONSOLEREADUNITS, 128);
    REQUIRE(WELLFORMEDUTF8(back), "ill-formed UTF-8 made of well-formed UTF-16");
    if (WELLFORMEDUTF8(bytes))
        REQUIRE(back == bytes, "well-formed UTF-8 does not come back the same");
    REQUIRE(TOWIDE(back, cuts, 65535) == whole, "the replaced text made UTF-16 again differs");

    UNITS units;
    for (size_t at = 1; at + 1 < size; at += 2)
        units.push_back(static_cast<uint16_t>(data[at] | data[at + 1] << 8));
    std::string utf8 = TOUTF8(units, cuts, CONSOLEREADUNITS, 128);
    REQUIRE(WELLFORMEDUTF8(utf8), "ill-formed UTF-8 made of the console's units");
    REQUIRE(TOUTF8(units, cuts, 1, 128) == utf8, "a unit a read gives other bytes");
    REQUIRE(TOUTF8(units, cuts, 3, 4) == utf8, "reads and requests cut otherwise give other bytes");
    UNITS again = TOWIDE(utf8, cuts, 65535);
    if (WELLFORMEDUTF16(units))
        REQUIRE(again == units, "well-formed UTF-16 does not come back the same");
    return 0;
}
