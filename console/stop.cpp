// SPDX-License-Identifier: MIT
// The end sequence that every end of a program runs, once: the files
// closed, the platform's events given back, the run-time error report and
// the exit; the ways into it: ENDPROGRAM, ERRORSTOP, the break key; and the
// location the report names: the source unit the build gave the caller's
// source, then its source line.
#include <arithmeum/console.h>
#include "controlbytes.h"
#include "layer.h"
#include "platform.h"

static bool STARTED;       // STARTUP has run: the platform's events are the layer's
static bool ENDING;        // the end sequence has begun
static LOCATION NORMALEND; // where a normal end was asked for

// The statuses a program's own stop may exit with; any other code would
// read as success (0), as the break key (255), or, cut to its low 8 bits,
// as a code it is not.
constexpr int32_t LOWESTSTOP = 1;
constexpr int32_t HIGHESTSTOP = 254;
constexpr int16_t FOLDEDSTOP = 1; // what such a code stops with instead

LOCATION LOCATIONOF(const WHERE& where)
{
    return {where.SOURCEUNIT, static_cast<uint16_t>(where.SOURCELINE)};
}

static bool ISNONE(LOCATION where)
{
    return where.UNIT == 0 && where.LINE == 0;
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
    *at++ = CR;
    *at++ = LF;
    for (const uint8_t* byte = line; byte < at; ++byte)
        PLATFORMINUSE->WRITE(STANDARDOUTPUT, byte, 1); // before STARTUP too
}

[[noreturn]] static void ENDSEQUENCE()
{
    ENDING = true;
    CLOSEFORREADING(INPUT);
    CLOSEFORWRITING(OUTPUT);
    // A normal end whose last write-out failed is no success.
    if (EXITCODE == 0 && INOUTRES != 0) {
        EXITCODE = INOUTRES;
        ERRORADDR = NORMALEND;
    }
    if (STARTED) // a failure before STARTUP has taken nothing over
        PLATFORMINUSE->RESTOREEVENTS();
    if (!ISNONE(ERRORADDR))
        WRITEREPORT();
    PLATFORMINUSE->EXIT(static_cast<uint8_t>(EXITCODE));
    __builtin_trap(); // EXIT never returns
}

[[noreturn]] static void ENDWITHOUTREPORT(int16_t status, LOCATION normalend)
{
    EXITCODE = status;
    ERRORADDR = {0, 0};
    NORMALEND = normalend;
    ENDSEQUENCE();
}

void BEGINRUN()
{
    STARTED = true;
    ENDING = false;
}

bool RUNNING()
{
    return STARTED && !ENDING;
}

void ENDIFRUNNING(int16_t status, LOCATION normalend)
{
    if (!ENDING)
        ENDWITHOUTREPORT(status, normalend);
}

void ENDPROGRAM(int16_t status, WHERE where)
{
    ENDWITHOUTREPORT(status, LOCATIONOF(where));
}

void STOPAT(int16_t code, LOCATION where)
{
    EXITCODE = code;
    ERRORADDR = where;
    ENDSEQUENCE();
}

void ERRORSTOPAT(int32_t code, LOCATION where)
{
    STOPAT(code >= LOWESTSTOP && code <= HIGHESTSTOP ? static_cast<int16_t>(code) : FOLDEDSTOP, where);
}

void ERRORSTOP(int32_t code, WHERE where)
{
    ERRORSTOPAT(code, LOCATIONOF(where));
}
