// SPDX-License-Identifier: MIT
// A program's whole dialogue on arbitrary input, in process: the scripted
// platform answers the reads and ends each run by returning to the fuzzer.
#pragma once
#include <cstddef>
#include <cstdint>

struct FUZZEDPROGRAM {
    void (*ROUTINE)();
    uint16_t UNIT;     // its unit in the report's location
    bool READSNUMBERS; // a token that is no number may stop it with 106
    const char* LANGUAGE; // the catalog's code of the language it speaks ("": the original)
};

// Runs the dialogue twice on the input bytes, once as a file delivers them
// (128 at a time, output to a file) and once as a terminal does (a line at
// a time, output to a terminal), and aborts unless both runs end by
// themselves with 0 (or 106), the report line last exactly when 106, no
// more than ENDREADS read requests after the input has ended, output
// bounded by the input, and the same bytes and status both ways. The
// program speaks the target's language from the first run on.
int FUZZDIALOGUE(const FUZZEDPROGRAM& program, const uint8_t* data, size_t size);
