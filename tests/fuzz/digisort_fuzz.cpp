// digisort's whole dialogue on arbitrary input (see dialogue_fuzz.h).
#include "digisort.h"
#include "dialogue_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FUZZDIALOGUE({DIGISORT, 4, true}, data, size);
}
