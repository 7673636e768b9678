// SPDX-License-Identifier: MIT
// A program's whole dialogue on arbitrary input (see dialogue_fuzz.h). The
// build makes one target of this file per reading program and language,
// naming its main routine, its unit, whether it reads numbers and the
// language's code (none for the original).
#include "dialogue_fuzz.h"

#define STRINGOF(text) #text
#define STRING(macro) STRINGOF(macro)

void FUZZROUTINE();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FUZZDIALOGUE({FUZZROUTINE, FUZZUNIT, FUZZREADSNUMBERS, STRING(FUZZLANGUAGE)}, data, size);
}
