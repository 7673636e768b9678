// SPDX-License-Identifier: MIT
// Arbitrary bytes read to their end as UTF-8 characters with READCHARACTER,
// in deliveries of an arbitrary size. The characters' bytes, put together,
// are the input exactly (but for a byte order mark at its very start); each character is well-formed UTF-8, or the
// longest start of a well-formed sequence that the input holds, or a byte
// that starts none. Well-formedness is judged here by the code points a
// start can still reach, not by a table of lead bytes.
//
// The input: byte 0 sets the size of every delivery (1 to 128 bytes); the
// rest is the stream.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <arithmeum/console.h>
#include "scripted_platform.h"

namespace {

void REQUIRE(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

// The length a lead byte announces by its high bits: 2, 3, 4, or 0.
size_t ANNOUNCED(uint8_t lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Is bytes[0..count) the start (or the whole) of a well-formed sequence of
// two or more bytes? It is when some code point of its length, in the range
// that length encodes in shortest form and no surrogate, begins with these
// bits.
bool WELLFORMEDSTART(const std::string& bytes)
{
    size_t length = ANNOUNCED(static_cast<uint8_t>(bytes[0]));
    if (length == 0 || bytes.size() > length)
        return false;
    uint32_t bits = static_cast<uint8_t>(bytes[0]) & (0x7Fu >> length);
    for (size_t i = 1; i < bytes.size(); ++i) {
        uint8_t byte = static_cast<uint8_t>(bytes[i]);
        if ((byte & 0xC0) != 0x80)
            return false;
        bits = bits << 6 | (byte & 0x3Fu);
    }
    unsigned missing = static_cast<unsigned>(6 * (length - bytes.size()));
    uint32_t lowest = bits << missing, highest = lowest | ((1u << missing) - 1);
    const uint32_t FLOOR[] = {0, 0, 0x80, 0x800, 0x10000};
    const uint32_t CEILING[] = {0, 0, 0x7FF, 0xFFFF, 0x10FFFF};
    uint32_t low = lowest > FLOOR[length] ? lowest : FLOOR[length];
    uint32_t high = highest < CEILING[length] ? highest : CEILING[length];
    bool onlysurrogates = low >= 0xD800 && high <= 0xDFFF;
    return low <= high && !onlysurrogates;
}

std::string BYTESOF(uint32_t character)
{
    std::string bytes;
    for (; character > 0xFF; character >>= 8)
        bytes.insert(bytes.begin(), static_cast<char>(character & 0xFF));
    bytes.insert(bytes.begin(), static_cast<char>(character));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t piece = data[0] % 128 + 1;
    const std::string stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    SCRIPT script;
    for (size_t at = 0; at < stream.size(); at += piece)
        script.DELIVERIES.push_back({stream.substr(at, piece)});
    SCRIPTEDPLATFORM platform(std::move(script));
    STARTUP();

    // A byte order mark at the very start is no character: the rest is read.
    size_t at = stream.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (;;) {
        uint32_t character = READCHARACTER(INPUT);
        if (!CHARFOUND()) {
            REQUIRE(character == 26 && at == stream.size(), "26 only at the end of input");
            break;
        }
        std::string bytes = BYTESOF(character);
        REQUIRE(stream.compare(at, bytes.size(), bytes) == 0, "the character's bytes are the next ones");
        at += bytes.size();
        bool extends = at < stream.size() && WELLFORMEDSTART(bytes + stream[at]);
        REQUIRE(!extends, "a character takes every byte that keeps it well-formed");
        REQUIRE(bytes.size() == 1 || WELLFORMEDSTART(bytes), "a longer character starts well-formed UTF-8");
    }
    REQUIRE(INOUTRES == 0, "reading characters fails nothing");
    return 0;
}
