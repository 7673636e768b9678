// fractcalc's whole dialogue on arbitrary input (see dialogue_fuzz.h).
#include "fractcalc.h"
#include "dialogue_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FUZZDIALOGUE({FRACTCALC, 5, true}, data, size);
}
