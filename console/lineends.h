// SPDX-License-Identifier: MIT
// Line ends from a platform whose lines end with LF alone: every LF that
// does not directly follow a CR becomes CR LF; CR LF and a lone CR pass
// unchanged. "Directly follows" holds across read requests.
#pragma once
#include <cstdint>

struct LINEENDS {
    bool AFTERCR;        // the last byte passed on was a CR
    uint16_t HELDCOUNT;  // translated bytes that did not fit the last delivery
    uint8_t HELD[128];
};

// Hand over bytes held back from the last translation; 0 when none wait.
uint16_t DELIVERHELD(LINEENDS& state, uint8_t* into, uint16_t max);

// Translate `count` raw bytes (count <= max <= 128) into at most `max`
// bytes; what the translation pushes past `max` is held for the next call.
uint16_t TRANSLATELINEENDS(LINEENDS& state, const uint8_t* raw, uint16_t count, uint8_t* into,
                           uint16_t max);
