// SPDX-License-Identifier: MIT
// The break key: it ends the program at once, or, while a write-out hands
// bytes to the platform, it is held and ends the program at the end of the
// statement, so that no statement is cut in two.
#include "layer.h"

static bool HOLDING; // a write-out is handing bytes over
static bool HELD;    // the break key came meanwhile

static void ENDBYBREAKKEY()
{
    ENDIFRUNNING(255, {0, 0});
}

void BREAKKEY()
{
    if (HOLDING)
        HELD = true;
    else
        ENDBYBREAKKEY();
}

void BEGINBREAKHOLD()
{
    HOLDING = true;
}

void ENDBREAKHOLD()
{
    HOLDING = false;
}

void TAKEHELDBREAK()
{
    if (HELD) {
        HELD = false;
        ENDBYBREAKKEY();
    }
}

void RESETBREAKKEY()
{
    HOLDING = false;
    HELD = false;
}
