// SPDX-License-Identifier: MIT
// The program frame: start-up, the I/O check, the end sequence and the
// run-time error report.
#include <cstdlib>

#include "console.h"
#include "layer.h"
#include "platform.h"

int16_t INOUTRES;
int16_t EXITCODE;
LOCATION ERRORADDR;

static bool ENDING;           // the end sequence has begun
static LOCATION NORMALEND;    // where ENDPROGRAM was called
static LOCATION STARTEDAT;    // where STARTUP was called
static const PLATFORM* STARTEDON; // the platform table STARTUP ran on

static bool ISNONE(LOCATION where)
{
    return where.UNIT == 0 && where.LINE == 0;
}

[[noreturn]] static void ENDSEQUENCE();

// A program that leaves main (or calls exit) without ENDPROGRAM ends here as
// ENDPROGRAM(0) would, with STARTUP's statement as its location, instead of
// losing what OUTPUT still holds. A run that has ended, or that ran on a
// table that is no longer in use (a test's), is none of this process's.
static void ENDWITHOUTENDPROGRAM()
{
    if (ENDING || PLATFORMINUSE != STARTEDON)
        return;
    EXITCODE = 0;
    ERRORADDR = {0, 0};
    NORMALEND = STARTEDAT;
    ENDSEQUENCE();
}

void STARTUP(WHERE where)
{
    // Once per process; the C library keeps its first handlers in static
    // slots, so this allocates nothing and makes no system call.
    static bool ATEXITSET;
    if (!ATEXITSET)
        ATEXITSET = std::atexit(ENDWITHOUTENDPROGRAM) == 0;
    INOUTRES = 0;
    EXITCODE = 0;
    ERRORADDR = {0, 0};
    ENDING = false;
    STARTEDAT = LOCATIONOF(where);
    STARTEDON = PLATFORMINUSE;
    RESETINPUT();
    PLATFORMINUSE->ARMEVENTS();
    OPENFORREADING(INPUT);
    OPENFORWRITING(OUTPUT);
}

void IOCHECK(WHERE where)
{
    if (INOUTRES != 0)
        ERRORSTOP(INOUTRES, where);
}

// "Runtime error NNN at XXXX:XXXX." CR LF, one byte per request, straight to
// the stream: OUTPUT's buffer is already empty, so it follows everything.
static void WRITEREPORT()
{
    static const char HEX[] = "0123456789ABCDEF";
    uint8_t line[33] = {'R', 'u', 'n', 't', 'i', 'm', 'e', ' ', 'e', 'r', 'r', 'o', 'r', ' '};
    uint8_t* at = line + 14;
    uint8_t code = static_cast<uint8_t>(EXITCODE);
    *at++ = static_cast<uint8_t>('0' + code / 100);
    *at++ = static_cast<uint8_t>('0' + code / 10 % 10);
    *at++ = static_cast<uint8_t>('0' + code % 10);
    for (char c : {' ', 'a', 't', ' '})
        *at++ = static_cast<uint8_t>(c);
    for (uint16_t group : {ERRORADDR.UNIT, ERRORADDR.LINE}) {
        for (int shift = 12; shift >= 0; shift -= 4)
            *at++ = static_cast<uint8_t>(HEX[group >> shift & 0xF]);
        *at++ = ':';
    }
    at[-1] = '.';
    *at++ = 13;
    *at++ = 10;
    for (const uint8_t* byte = line; byte < at; ++byte)
        PLATFORMINUSE->WRITE(OUTPUT.STREAM, byte, 1);
}

static void ENDSEQUENCE()
{
    ENDING = true;
    CLOSEFORREADING(INPUT);
    CLOSEFORWRITING(OUTPUT);
    // A normal end whose last write-out failed is no success.
    if (EXITCODE == 0 && INOUTRES != 0) {
        EXITCODE = INOUTRES;
        ERRORADDR = NORMALEND;
    }
    PLATFORMINUSE->RESTOREEVENTS();
    if (!ISNONE(ERRORADDR))
        WRITEREPORT();
    PLATFORMINUSE->EXIT(static_cast<uint8_t>(EXITCODE));
    __builtin_trap(); // EXIT never returns
}

void ENDPROGRAM(int16_t status, WHERE where)
{
    EXITCODE = status;
    ERRORADDR = {0, 0};
    NORMALEND = LOCATIONOF(where);
    ENDSEQUENCE();
}

void ERRORSTOPAT(int16_t code, LOCATION where)
{
    EXITCODE = code;
    ERRORADDR = where;
    ENDSEQUENCE();
}

void DIVISIONTRAP(LOCATION where)
{
    ERRORSTOPAT(200, where);
}

void ERRORSTOP(int16_t code, WHERE where)
{
    ERRORSTOPAT(code, LOCATIONOF(where));
}

void BREAKKEY()
{
    if (ENDING || HOLDBREAK())
        return;
    EXITCODE = 255;
    ERRORADDR = {0, 0};
    NORMALEND = {0, 0};
    ENDSEQUENCE();
}
