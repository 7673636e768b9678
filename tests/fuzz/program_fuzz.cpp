// SPDX-License-Identifier: MIT
// A program's whole dialogue on arbitrary input (see dialogue_fuzz.h). The
// build makes one target of this file per reading program, naming its main
// routine, its unit and whether it reads numbers.
#include "dialogue_fuzz.h"

void FUZZROUTINE();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FUZZDIALOGUE({FUZZROUTINE, FUZZUNIT, FUZZREADSNUMBERS}, data, size);
}
