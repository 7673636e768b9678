// SPDX-License-Identifier: MIT
// The layer's process-wide state: the pending I/O result, the exit code and
// the error location, and the keeping of an operation's result.
#include <arithmeum/console.h>
#include "layer.h"

int16_t INOUTRES;
int16_t EXITCODE;
LOCATION ERRORADDR;

// Any non-zero result of an operation replaces the pending result.
void KEEPRESULT(uint16_t result)
{
    if (result != 0)
        INOUTRES = static_cast<int16_t>(result);
}
