// SPDX-License-Identifier: MIT
// LF line ends made CR LF, across read requests, with what overflows held back.
#include "lineends.h"

#include <cstring>

#include "controlbytes.h"

// Translation appends its overflow to HELD and delivery takes from the front, so HELD must be
// drained before the next translation, or new bytes would overtake older ones.
uint16_t DELIVERHELD(LINEENDS& state, uint8_t* into, uint16_t max)
{
    uint16_t count = state.HELDCOUNT < max ? state.HELDCOUNT : max;
    std::memcpy(into, state.HELD, count);
    state.HELDCOUNT = static_cast<uint16_t>(state.HELDCOUNT - count);
    // The two ranges can overlap, which memcpy does not allow.
    std::memmove(state.HELD, state.HELD + count, state.HELDCOUNT);
    return count;
}

uint16_t TRANSLATELINEENDS(LINEENDS& state, const uint8_t* raw, uint16_t count, uint8_t* into,
                           uint16_t max)
{
    uint16_t delivered = 0;
    // At worst 128 LFs become 256 bytes: 128 delivered and 128 held, which just fills a HELD that
    // started empty.
    auto emit = [&](uint8_t byte) {
        if (delivered < max)
            into[delivered++] = byte;
        else
            state.HELD[state.HELDCOUNT++] = byte;
    };
    for (uint16_t i = 0; i < count; ++i) {
        uint8_t byte = raw[i];
        if (byte == LF && !state.AFTERCR)
            emit(CR);
        emit(byte);
        state.AFTERCR = byte == CR;
    }
    return delivered;
}
