// SPDX-License-Identifier: MIT
// Runs a program on this console in the code pages a test asks for, as
// chcp sets them, and says afterwards which code pages the console has:
//   codepages CODEPAGE|- PROGRAM
// sets input and output code page to CODEPAGE ("-" leaves them), runs
// PROGRAM, writes a line end (the program may have stopped at a prompt)
// and the line "code pages IN OUT then IN OUT", and exits with the
// program's status. It outlives the break key, which the program takes.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

static BOOL WINAPI OUTLIVE(DWORD)
{
    return TRUE;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: codepages CODEPAGE|- PROGRAM\n");
        return 2;
    }
    SetConsoleCtrlHandler(OUTLIVE, TRUE);
    if (std::string(argv[1]) != "-") {
        UINT page = static_cast<UINT>(std::atoi(argv[1]));
        if (!SetConsoleCP(page) || !SetConsoleOutputCP(page)) {
            std::fprintf(stderr, "codepages: no code page %u here\n", page);
            return 2;
        }
    }
    UINT input = GetConsoleCP(), output = GetConsoleOutputCP();
    std::string command = std::string("\"") + argv[2] + "\"";
    STARTUPINFOA start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(argv[2], command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                        &process)) {
        std::fprintf(stderr, "codepages: cannot start %s (error %lu)\n", argv[2], GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    std::printf("\r\ncode pages %u %u then %u %u\r\n", input, output, GetConsoleCP(), GetConsoleOutputCP());
    std::fflush(stdout);
    return static_cast<int>(status);
}
