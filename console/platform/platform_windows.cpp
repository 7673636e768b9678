// SPDX-License-Identifier: MIT
// The platform on Windows: ReadFile and WriteFile on files and pipes (bytes
// pass unchanged; no C runtime text mode), ReadConsoleW and WriteConsoleW on
// a console, whose text the layer sees as UTF-8 whatever its code pages; the
// console test, Ctrl-C and Ctrl-Break as the break key, the integer divide
// faults as the division trap, no critical-error box (a device failure is a
// failed request), and a wait for Enter at the end of a program alone on
// its console, so that the window does not close before it is read.
// Without winuser.h: its INPUT would clash with the console file's.
#define WIN32_LEAN_AND_MEAN
#define NOUSER
#include <windows.h>

#include "consoletext.h"
#include "platform.h"
#include "windowsfailure.h"
#include "windowsinput.h"

// The console calls the break handler on a thread of its own. The main
// thread says when it waits in a read; a break that finds it there ends the
// program from the handler's thread, and the main thread, once out of the
// read, gives way to it. A break at any other time waits in the flag for the
// main thread's next request.
enum : LONG { RUNNING, READING, TAKENOVER };
static volatile LONG MAINTHREAD = RUNNING;
static volatile LONG BREAKPENDING;
static volatile LONG BREAKSEEN; // the break key has come: the program ends at once
static HANDLE BREAKARRIVED; // set by the handler, for a read that it woke

// How long a console read that Ctrl-C may have ended waits for the handler.
constexpr DWORD BREAKGRACE = 250;

static void* TRAPHANDLER; // the vectored handler's registration
static UINT PREVIOUSERRORMODE;
static bool BREAKARMED;
static STDINSTATE STDIN;
static bool STDINCHECKED;
static CONSOLEREAD CONSOLEIN;
static CONSOLEWRITE CONSOLEOUT;
static const PLATFORMEVENTS* EVENTS; // the layer's, from ARMEVENTS on

static HANDLE HANDLEOF(uint16_t stream)
{
    return GetStdHandle(stream == 0 ? STD_INPUT_HANDLE : STD_OUTPUT_HANDLE);
}

static bool ISCONSOLE(HANDLE handle)
{
    DWORD mode;
    return GetConsoleMode(handle, &mode) != 0;
}

// Standard output is written as a console is, or as a file; asked once.
static bool STDOUTCONSOLE()
{
    static int8_t known = -1;
    if (known < 0)
        known = ISCONSOLE(HANDLEOF(1));
    return known != 0;
}

// On the main thread, after a request. After a write the layer may hold the
// break key to the end of the statement (BREAKKEY returns then).
static void TAKEPENDINGBREAK()
{
    if (InterlockedExchange(&BREAKPENDING, 0) != 0)
        EVENTS->BREAKKEY();
}

static BOOL WINAPI ONBREAK(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    InterlockedExchange(&BREAKPENDING, 1);
    InterlockedExchange(&BREAKSEEN, 1);
    SetEvent(BREAKARRIVED);
    if (InterlockedCompareExchange(&MAINTHREAD, TAKENOVER, READING) == READING)
        EVENTS->BREAKKEY(); // the main thread waits in a read and will not touch the layer;
                    // no write-out is under way, so the layer holds nothing: this ends
    return TRUE;
}

// Out of a read: back to running, unless the break key has taken over.
static void LEAVEREAD()
{
    if (InterlockedCompareExchange(&MAINTHREAD, RUNNING, READING) != READING)
        for (;;)
            Sleep(INFINITE); // the handler's thread is ending the program
}

// One read: ReadConsoleW of `max` UTF-16 units on a console, else ReadFile
// of `max` bytes. Ctrl-C at a console read makes it return nothing (or fail
// as aborted, on some consoles) before the handler has run: such a read
// gives the handler its time to come. An abort without a break is read again.
static RAWDELIVERY RAWREAD(void* into, uint16_t max)
{
    for (;;) {
        DWORD got = 0;
        BOOL done = FALSE;
        DWORD error = 0;
        InterlockedExchange(&MAINTHREAD, READING);
        if (BREAKPENDING == 0) {
            done = STDIN.CONSOLE ? ReadConsoleW(HANDLEOF(0), into, max, &got, nullptr)
                                 : ReadFile(HANDLEOF(0), into, max, &got, nullptr);
            error = done ? 0 : GetLastError();
            if (STDIN.CONSOLE && (error == ERROR_OPERATION_ABORTED || (done && got == 0)))
                WaitForSingleObject(BREAKARRIVED, BREAKGRACE);
        }
        LEAVEREAD();
        TAKEPENDINGBREAK();
        if (done)
            return {static_cast<int32_t>(got), got == 0};
        if (error == ERROR_OPERATION_ABORTED)
            continue;
        // A pipe whose writer has gone has ended; it has not failed.
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)
            return {0, true};
        return {WINDOWSFAILURE(error, READFAILED), false};
    }
}

static RAWDELIVERY WIDEREAD(wchar_t* into, uint16_t max)
{
    return RAWREAD(into, max);
}

static int32_t WINDOWSREAD(uint16_t, uint8_t* into, uint16_t max)
{
    if (!STDINCHECKED) {
        STDIN.CONSOLE = ISCONSOLE(HANDLEOF(0));
        STDINCHECKED = true;
    }
    TAKEPENDINGBREAK();
    RAWDELIVERY got = STDIN.CONSOLE ? READCONSOLEUTF8(CONSOLEIN, WIDEREAD, into, max) : RAWREAD(into, max);
    return WINDOWSDELIVERY(STDIN, got, into);
}

// UTF-8 on the console as UTF-16, all of it; `last`: nothing is left to
// wait for the rest of a cut-off sequence.
static int32_t WRITECONSOLE(const uint8_t* from, uint16_t count, bool last)
{
    constexpr uint16_t PIECE = 128;
    uint16_t at = 0;
    do {
        uint16_t bytes = count - at < PIECE ? static_cast<uint16_t>(count - at) : PIECE;
        wchar_t units[WIDEUNITSFOR(PIECE)];
        uint16_t made = UTF8TOWIDE(CONSOLEOUT, from + at, bytes, units, last && at + bytes == count);
        for (DWORD done = 0, written = 0; done < made; done += written)
            if (!WriteConsoleW(HANDLEOF(1), units + done, made - done, &written, nullptr) || written == 0)
                return WINDOWSFAILURE(GetLastError(), WRITEFAILED);
        at = static_cast<uint16_t>(at + bytes);
    } while (at < count);
    return count;
}

// A write that the break key comes during is finished first, so no byte
// that was handed over is lost; the break is taken after it.
static int32_t WINDOWSWRITE(uint16_t stream, const uint8_t* from, uint16_t count)
{
    int32_t result;
    DWORD taken = 0;
    if (stream == 1 && STDOUTCONSOLE())
        result = WRITECONSOLE(from, count, false);
    else
        result = WriteFile(HANDLEOF(stream), from, count, &taken, nullptr) ? static_cast<int32_t>(taken)
                                                                           : WINDOWSFAILURE(GetLastError(), WRITEFAILED);
    TAKEPENDINGBREAK();
    return result;
}

// A console is a terminal; the NUL device, a file and a pipe are not.
static bool WINDOWSISTERMINAL(uint16_t stream)
{
    return ISCONSOLE(HANDLEOF(stream));
}

// The image the layer is linked into: its first byte, as the linker names it.
extern "C" IMAGE_DOS_HEADER __ImageBase;

// The fault cannot know the statement; the faulting instruction stands for
// it, as its offset in the program's image (its relative virtual address):
// the same on every run, however the system places the image. Outside the
// image (in a DLL) the location is FFFF:FFFF.
static LONG CALLBACK ONDIVISIONTRAP(EXCEPTION_POINTERS* fault)
{
    DWORD code = fault->ExceptionRecord->ExceptionCode;
    if (code != EXCEPTION_INT_DIVIDE_BY_ZERO && code != EXCEPTION_INT_OVERFLOW)
        return EXCEPTION_CONTINUE_SEARCH;
    auto address = reinterpret_cast<uintptr_t>(fault->ExceptionRecord->ExceptionAddress);
    auto start = reinterpret_cast<uintptr_t>(&__ImageBase);
    auto headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(start + __ImageBase.e_lfanew);
    uintptr_t offset = address - start;
    if (address < start || offset >= headers->OptionalHeader.SizeOfImage)
        offset = UINT32_MAX;
    EVENTS->DIVISIONTRAP({static_cast<uint16_t>(offset >> 16), static_cast<uint16_t>(offset)});
    __builtin_trap(); // the division trap's stop never returns
}

static void WINDOWSARMEVENTS(const PLATFORMEVENTS& events)
{
    EVENTS = &events;
    // A device failure fails the request instead of asking the user.
    PREVIOUSERRORMODE = SetErrorMode(SEM_FAILCRITICALERRORS);
    if (BREAKARRIVED == nullptr)
        BREAKARRIVED = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    BREAKARMED = SetConsoleCtrlHandler(ONBREAK, TRUE) != 0;
    TRAPHANDLER = AddVectoredExceptionHandler(1, ONDIVISIONTRAP);
}

static void WINDOWSRESTOREEVENTS()
{
    if (BREAKARMED)
        SetConsoleCtrlHandler(ONBREAK, FALSE);
    if (TRAPHANDLER != nullptr)
        RemoveVectoredExceptionHandler(TRAPHANDLER);
    SetErrorMode(PREVIOUSERRORMODE);
}

// Explorer gives a program started by a double-click a console of its own
// and closes it the moment the program ends. Alone on its console, the
// program asks for Enter first, after all it wrote; not after the break
// key, which asks to end at once, nor when a file or pipe stands for the
// console on either side.
static const char* WAITTEXT = "Press Enter to close this window.";
static uint16_t WAITLENGTH = 33;

void SETWAITLINE(const char* text, uint16_t length)
{
    WAITTEXT = text;
    WAITLENGTH = length;
}

// The display language, as Windows names it ("el-GR"): the one the user
// reads Windows in, whatever the formats of dates and numbers are.
void DISPLAYLANGUAGE(char* into, uint16_t max)
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    int length = LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                                  LOCALE_NAME_MAX_LENGTH, 0);
    uint16_t at = 0;
    // A locale name is ASCII letters, digits and hyphens.
    for (int taken = 0; taken + 1 < length && at + 1 < max && name[taken] < 0x80; ++taken)
        into[at++] = static_cast<char>(name[taken]);
    if (max > 0)
        into[at] = '\0';
}

static bool ALONEONCONSOLE()
{
    DWORD processes[2];
    return ISCONSOLE(HANDLEOF(0)) && STDOUTCONSOLE() && GetConsoleProcessList(processes, 2) == 1;
}

// The break key during the wait ends it, with the program's status: a
// console read goes on past a break that a handler took, so the handler's
// thread ends the process.
static UINT WAITSTATUS;

static BOOL WINAPI ENDWAIT(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    ExitProcess(WAITSTATUS);
}

static void WAITFORENTER(uint8_t status)
{
    wchar_t line[256];
    int units = MultiByteToWideChar(CP_UTF8, 0, WAITTEXT, WAITLENGTH, line, sizeof line / sizeof line[0]);
    DWORD written;
    if (units <= 0 || !WriteConsoleW(HANDLEOF(1), line, static_cast<DWORD>(units), &written, nullptr))
        return;
    WAITSTATUS = status;
    SetConsoleCtrlHandler(ENDWAIT, TRUE);
    wchar_t typed[CONSOLEREADUNITS];
    DWORD got;
    while (ReadConsoleW(HANDLEOF(0), typed, CONSOLEREADUNITS, &got, nullptr) && got > 0 &&
           typed[got - 1] != L'\n')
        ; // the rest of a long line
}

static void WINDOWSEXIT(uint8_t status)
{
    if (CONSOLEOUT.PENDINGCOUNT > 0)
        WRITECONSOLE(nullptr, 0, true);
    if (BREAKSEEN == 0 && ALONEONCONSOLE())
        WAITFORENTER(status);
    ExitProcess(status);
}

static const PLATFORM WINDOWSPLATFORM = {
    WINDOWSREAD, WINDOWSWRITE, WINDOWSISTERMINAL, WINDOWSARMEVENTS, WINDOWSRESTOREEVENTS, WINDOWSEXIT,
    true, true, // an end of input stays; files made on Unix end their lines with LF
};
const PLATFORM* PLATFORMINUSE = &WINDOWSPLATFORM;
