// SPDX-License-Identifier: MIT
// Runs a program on this console in the code pages a test asks for, as
// chcp sets them, and says afterwards which code pages the console has:
//   codepages CODEPAGE|- PROGRAM
// sets input and output code page to CODEPAGE ("-" leaves them), runs
// PROGRAM, writes a line end (the program may have stopped at a prompt)
// and the line "code pages IN OUT then IN OUT", and exits with the
// program's status. It outlives the break key, which the program takes.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

static BOOL WINAPI OUTLIVE(DWORD)
{
    return TRUE;
}

// The arguments are read as UTF-16 and the program started by its UTF-16
// path, as the ANSI code page cannot name every folder (a Greek one).
int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 3) {
        std::fprintf(stderr, "usage: codepages CODEPAGE|- PROGRAM\n");
        return 2;
    }
    SetConsoleCtrlHandler(OUTLIVE, TRUE);
    if (std::wstring(argv[1]) != L"-") {
        UINT page = static_cast<UINT>(std::wcstol(argv[1], nullptr, 10));
        if (!SetConsoleCP(page) || !SetConsoleOutputCP(page)) {
            std::fprintf(stderr, "codepages: no code page %u here\n", page);
            return 2;
        }
    }
    UINT input = GetConsoleCP(), output = GetConsoleOutputCP();
    std::wstring command = L"\"" + std::wstring(argv[2]) + L"\"";
    STARTUPINFOW start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(argv[2], command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                        &process)) {
        std::fprintf(stderr, "codepages: cannot start %ls (error %lu)\n", argv[2], GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    std::printf("\r\ncode pages %u %u then %u %u\r\n", input, output, GetConsoleCP(), GetConsoleOutputCP());
    std::fflush(stdout);
    return static_cast<int>(status);
}
