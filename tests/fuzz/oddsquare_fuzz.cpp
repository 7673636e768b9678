// oddsquare's whole dialogue on arbitrary input (see dialogue_fuzz.h).
#include "oddsquare.h"
#include "dialogue_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FUZZDIALOGUE({ODDSQUARE, 3, true}, data, size);
}
