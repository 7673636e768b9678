// mirrorword's whole dialogue on arbitrary input (see dialogue_fuzz.h).
#include "mirrorword.h"
#include "dialogue_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FUZZDIALOGUE({MIRRORWORD, 2, false}, data, size);
}
