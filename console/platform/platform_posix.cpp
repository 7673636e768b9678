// SPDX-License-Identifier: MIT
// The platform on POSIX: read(2) and write(2) on the standard streams, the
// terminal test, SIGINT as the break key, SIGFPE as the division trap, and
// SIGPIPE ignored so that a vanished reader is a failed write (EPIPE), as
// SIGXFSZ is so that a file past its size limit is one too (EFBIG).
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <unistd.h>

#include "platform.h"

static volatile sig_atomic_t BREAKPENDING;
static volatile sig_atomic_t READWAITING; // the break key may jump out of read()
static sigjmp_buf BREAKDURINGREAD;
static bool BREAKARMED;
static struct sigaction PREVIOUSINT;
static sigset_t PREVIOUSMASK;
static struct sigaction PREVIOUSFPE;
static const PLATFORMEVENTS* EVENTS; // the layer's, from ARMEVENTS on

// Device failures are no question to the user: 150 plus the error number;
// every other failure passes its error number on.
static int32_t FAILURE(int error)
{
    if (error == EIO || error == ENXIO)
        return -(150 + (error & 31));
    return -error;
}

static void TAKEPENDINGBREAK()
{
    if (BREAKPENDING) {
        BREAKPENDING = 0;
        EVENTS->BREAKKEY(); // returns only while the program is already ending
    }
}

// read(2) that a break key cannot slip past: one that came before is in
// the flag, and one that comes while read() starts or waits jumps out of the
// handler to here. Either way the call fails with EINTR. (A coverage count
// never shows the jump's second return from sigsetjmp: it enters no region
// anew. The break key tests at read() take it.)
static ssize_t READUNLESSBREAK(int stream, uint8_t* into, size_t count)
{
    if (sigsetjmp(BREAKDURINGREAD, 0) == 0) {
        READWAITING = 1;
        if (!BREAKPENDING) {
            ssize_t got = read(stream, into, count);
            READWAITING = 0;
            return got;
        }
    }
    READWAITING = 0;
    errno = EINTR;
    return -1;
}

static int32_t POSIXREAD(uint16_t stream, uint8_t* into, uint16_t max)
{
    for (;;) {
        TAKEPENDINGBREAK();
        ssize_t got = READUNLESSBREAK(stream, into, max);
        if (got >= 0)
            return static_cast<int32_t>(got);
        if (errno != EINTR)
            return FAILURE(errno);
    }
}

// SIGPIPE and SIGXFSZ ignored, once: a vanished reader is a failed write
// (EPIPE), and so is a file past its size limit (EFBIG), never the end of
// the program by a signal. Both stay ignored until the process exits.
static bool WRITESIGNALSIGNORED;

static void IGNOREWRITESIGNALS()
{
    if (WRITESIGNALSIGNORED)
        return;
    WRITESIGNALSIGNORED = true;
    struct sigaction action = {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &action, nullptr);
    sigaction(SIGXFSZ, &action, nullptr);
}

// A write interrupted by the break key is finished first, so no byte that
// was handed over is lost; the break is taken after it. Before STARTUP has
// armed the events only the report of a failure writes: it too fails on a
// vanished reader, and the program ends with its code.
static int32_t POSIXWRITE(uint16_t stream, const uint8_t* from, uint16_t count)
{
    if (EVENTS == nullptr)
        IGNOREWRITESIGNALS();
    ssize_t taken;
    do
        taken = write(stream, from, count);
    while (taken < 0 && errno == EINTR);
    int32_t result = taken < 0 ? FAILURE(errno) : static_cast<int32_t>(taken);
    TAKEPENDINGBREAK();
    return result;
}

static bool POSIXISTERMINAL(uint16_t stream)
{
    return isatty(stream) == 1;
}

static void ONBREAK(int)
{
    BREAKPENDING = 1;
    if (READWAITING) {
        READWAITING = 0;
        siglongjmp(BREAKDURINGREAD, 1);
    }
}

// The first byte of the image the layer is linked into, and the end of its
// data, as GNU ld and lld name them.
extern "C" const char __ehdr_start[] __attribute__((visibility("hidden")));
extern "C" const char _end[] __attribute__((visibility("hidden")));

// The trap cannot know the statement; the faulting instruction stands for
// it, as its offset in the program's image: the same on every run, however
// the system places the image. Outside the image (in a shared library) the
// location is FFFF:FFFF; an address below the start wraps round to an
// offset past the end. So it is past an image's first 4 GiB, which no
// location can name; no build of this tree makes an image that big, so no
// test reaches that.
static void ONDIVISIONTRAP(int, siginfo_t* info, void*)
{
    auto start = reinterpret_cast<uintptr_t>(__ehdr_start);
    uintptr_t offset = reinterpret_cast<uintptr_t>(info->si_addr) - start;
    if (offset >= reinterpret_cast<uintptr_t>(_end) - start || offset > UINT32_MAX)
        offset = UINT32_MAX;
    EVENTS->DIVISIONTRAP({static_cast<uint16_t>(offset >> 16), static_cast<uint16_t>(offset)});
}

static void POSIXARMEVENTS(const PLATFORMEVENTS& events)
{
    EVENTS = &events;
    struct sigaction action = {};
    sigemptyset(&action.sa_mask);

    // No SA_RESTART: the break key interrupts a waiting read. SA_NODEFER:
    // the handler may leave by a jump, which must not leave SIGINT blocked.
    // A break key that was already ignored (a background job) stays ignored.
    sigaction(SIGINT, nullptr, &PREVIOUSINT);
    BREAKARMED = PREVIOUSINT.sa_handler != SIG_IGN;
    // A break key blocked by the parent (the mask is inherited) is
    // unblocked too, or it would never arrive.
    if (BREAKARMED) {
        action.sa_handler = ONBREAK;
        action.sa_flags = SA_NODEFER;
        sigaction(SIGINT, &action, nullptr);
        action.sa_flags = 0;
        sigset_t breakkey;
        sigemptyset(&breakkey);
        sigaddset(&breakkey, SIGINT);
        sigprocmask(SIG_UNBLOCK, &breakkey, &PREVIOUSMASK);
    }

    IGNOREWRITESIGNALS();

    action.sa_flags = SA_SIGINFO;
    action.sa_sigaction = ONDIVISIONTRAP;
    sigaction(SIGFPE, &action, &PREVIOUSFPE);
}

static void POSIXRESTOREEVENTS()
{
    // The mask first: a break key from here on waits, blocked as before.
    if (BREAKARMED) {
        sigprocmask(SIG_SETMASK, &PREVIOUSMASK, nullptr);
        sigaction(SIGINT, &PREVIOUSINT, nullptr);
    }
    sigaction(SIGFPE, &PREVIOUSFPE, nullptr);
}

#ifdef ARITHMEUM_COVERAGE
void WRITECOVERAGECOUNTS(); // the coverage build's counts, which _exit would lose
#endif

static void POSIXEXIT(uint8_t status)
{
#ifdef ARITHMEUM_COVERAGE
    WRITECOVERAGECOUNTS();
#endif
    _exit(status);
}

// The locale is the environment's (LC_ALL, LC_MESSAGES, LANG): no other
// display language, and no window that waits.
void DISPLAYLANGUAGE(char* into, uint16_t max)
{
    if (max > 0)
        into[0] = '\0';
}

void SETWAITLINE(const char*, uint16_t) {}

static const PLATFORM POSIXPLATFORM = {
    POSIXREAD, POSIXWRITE, POSIXISTERMINAL, POSIXARMEVENTS, POSIXRESTOREEVENTS, POSIXEXIT,
    true, true, // Ctrl-D at a terminal ends the input for good; lines end with LF
};
const PLATFORM* PLATFORMINUSE = &POSIXPLATFORM;
