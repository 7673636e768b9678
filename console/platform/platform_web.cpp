// SPDX-License-Identifier: MIT
// The platform in the browser: the page is the terminal. A read request
// waits (through Asyncify) for the page to hand over a typed line, written
// output goes straight to the page's terminal, and Ctrl-C there is the
// break key. The page's side of this is the `page` object it gives the
// module: read(max), write(bytes) and the module's own onExit.
#include <emscripten.h>
#include <unistd.h>

#include "platform.h"

// What the page answers a read with when the break key came instead.
static constexpr int32_t BREAKANSWER = -1;

// Waits for the page: up to `max` bytes of one typed line (the page holds
// what is left of a longer line for the next request), 0 at the end of
// input, BREAKANSWER for the break key.
EM_ASYNC_JS(int32_t, WAITFORLINE, (uint8_t* into, uint16_t max), {
    const bytes = await Module.page.read(max);
    if (bytes === null)
        return -1;
    HEAPU8.set(bytes, into);
    return bytes.length;
});

EM_JS(void, SHOWBYTES, (const uint8_t* from, uint16_t count), {
    Module.page.write(HEAPU8.slice(from, from + count));
});

static const PLATFORMEVENTS* EVENTS; // the layer's, from ARMEVENTS on

static int32_t WEBREAD(uint16_t, uint8_t* into, uint16_t max)
{
    int32_t got = WAITFORLINE(into, max);
    if (got == BREAKANSWER) {
        EVENTS->BREAKKEY(); // returns only while the program is already ending
        return 0;
    }
    return got;
}

// The page takes every byte; it has no way to fail a write.
static int32_t WEBWRITE(uint16_t, const uint8_t* from, uint16_t count)
{
    SHOWBYTES(from, count);
    return count;
}

// The page's terminal shows every statement at once.
static bool WEBISTERMINAL(uint16_t)
{
    return true;
}

// The break key reaches the program only as the answer to a read, and the
// layer's checked division stops the program before WebAssembly's own trap
// could (no division trap is reported here), so there is nothing to take
// over: the events are only kept for the read.
static void WEBARMEVENTS(const PLATFORMEVENTS& events)
{
    EVENTS = &events;
}
static void WEBRESTOREEVENTS() {}

// Ends the run; the module tells the page the status through its onExit.
static void WEBEXIT(uint8_t status)
{
    _exit(status);
}

// The page names the language itself (its choice, in the program's LANG
// variable): no other display language, and no window that waits.
void DISPLAYLANGUAGE(char* into, uint16_t max)
{
    if (max > 0)
        into[0] = '\0';
}

void SETWAITLINE(const char*, uint16_t) {}

static const PLATFORM WEBPLATFORM = {
    WEBREAD, WEBWRITE, WEBISTERMINAL, WEBARMEVENTS, WEBRESTOREEVENTS, WEBEXIT,
    true, false, // the page's Ctrl-D ends the input for good; it ends lines with CR LF
};
const PLATFORM* PLATFORMINUSE = &WEBPLATFORM;
