// SPDX-License-Identifier: MIT
// The end of a statement, on OUTPUT and on INPUT alike: a terminal is handed
// what was written, and a break key held meanwhile is taken.
#include <arithmeum/console.h>
#include "layer.h"

void ENDSTATEMENT(TEXT& file)
{
    if (file.FLUSHOP != nullptr && INOUTRES == 0)
        KEEPRESULT(file.FLUSHOP(file));
    TAKEHELDBREAK();
}
