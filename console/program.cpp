// SPDX-License-Identifier: MIT
// The program frame: start-up, the events handed to the platform, the I/O
// check, and the end of a program that leaves main without ENDPROGRAM.
#include <cstdlib>

#include <arithmeum/console.h>
#include "layer.h"
#include "platform.h"

static LOCATION STARTEDAT;        // where STARTUP was called
static const PLATFORM* STARTEDON; // the platform table STARTUP ran on

[[noreturn]] static void STOPATDIVISIONTRAP(LOCATION where)
{
    ERRORSTOPAT(200, where);
}

static const PLATFORMEVENTS EVENTS = {BREAKKEY, STOPATDIVISIONTRAP};

// A program that leaves main (or calls exit) without ENDPROGRAM ends here as
// ENDPROGRAM(0) would, with STARTUP's statement as its location, instead of
// losing what OUTPUT still holds. A run that has ended, or that ran on a
// table that is no longer in use (a test's), is none of this process's.
static void ENDWITHOUTENDPROGRAM()
{
    if (PLATFORMINUSE == STARTEDON)
        ENDIFRUNNING(0, STARTEDAT);
}

void STARTUP(WHERE where)
{
    // Called again while the program runs, it does nothing: the bytes held
    // for OUTPUT, the input held and the handlers to give back all stay as
    // they are. On another platform table (a test's next run) it starts anew.
    if (RUNNING() && PLATFORMINUSE == STARTEDON)
        return;
    // Once per process; the C library keeps its first handlers in static
    // slots, so this allocates nothing and makes no system call.
    static bool ATEXITSET;
    if (!ATEXITSET)
        ATEXITSET = std::atexit(ENDWITHOUTENDPROGRAM) == 0;
    INOUTRES = 0;
    EXITCODE = 0;
    ERRORADDR = {0, 0};
    BEGINRUN();
    STARTEDAT = LOCATIONOF(where);
    STARTEDON = PLATFORMINUSE;
    RESETINPUT();
    RESETBREAKKEY();
    PLATFORMINUSE->ARMEVENTS(EVENTS);
    OPENFORREADING(INPUT);
    OPENFORWRITING(OUTPUT);
}

void IOCHECK(WHERE where)
{
    if (INOUTRES != 0)
        STOPAT(INOUTRES, LOCATIONOF(where));
}
