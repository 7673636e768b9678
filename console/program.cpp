// The program frame: start-up, the I/O check, the end sequence and the
// run-time error report.
#include "console.h"
#include "layer.h"
#include "platform.h"

int16_t INOUTRES;
int16_t EXITCODE;
LOCATION ERRORADDR;

const PLATFORM* PLATFORMINUSE = &POSIXPLATFORM;

static bool ENDING;           // the end sequence has begun
static LOCATION NORMALEND;    // where ENDPROGRAM was called

static bool ISNONE(LOCATION where)
{
    return where.UNIT == 0 && where.LINE == 0;
}

void STARTUP()
{
    INOUTRES = 0;
    EXITCODE = 0;
    ERRORADDR = {0, 0};
    ENDING = false;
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

void ERRORSTOP(int16_t code, WHERE where)
{
    ERRORSTOPAT(code, LOCATIONOF(where));
}

void BREAKKEY()
{
    if (ENDING)
        return;
    EXITCODE = 255;
    ERRORADDR = {0, 0};
    NORMALEND = {0, 0};
    ENDSEQUENCE();
}
