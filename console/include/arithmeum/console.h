// SPDX-License-Identifier: MIT
// The console dialogue layer: what a program uses to talk to its user.
//
// Every statement is a run of operations on OUTPUT or INPUT closed by ENDLINE,
// ENDSTATEMENT or SKIPLINE, then IOCHECK. A failing operation only records its
// code in INOUTRES; the next IOCHECK stops the program with the report line.
#pragma once
#ifndef __cplusplus
#error "<arithmeum/console.h> belongs to a C++17 library, not a C one: build the program as C++17, e.g. c++ -std=c++17 app.cpp $(pkg-config --cflags --libs arithmeum-console), or with CMake's LANGUAGES CXX"
#elif __cplusplus < 201703L
#error "<arithmeum/console.h> needs C++17 or later: compile with -std=c++17"
#endif
#include <cstdint>
#include <string_view>

#include "real.h"
#include "stop.h"
#include "text.h"
#include "version.h"
#include "where.h"

extern int16_t INOUTRES;   // 0, or the code of the first failed operation
extern int16_t EXITCODE;   // the status the process will exit with
extern LOCATION ERRORADDR; // {0, 0}: none

// Output (OUTPUT).
void WRITETEXT(TEXT& file, std::string_view s, int16_t width = 0);
void WRITECHAR(TEXT& file, uint8_t ch, int16_t width = 0);
// A character as READCHARACTER gives it: its bytes, the first one highest
// (0xCE91 writes CE 91). The width counts bytes, as for every write.
void WRITECHARACTER(TEXT& file, uint32_t ch, int16_t width = 0);
void WRITEINT(TEXT& file, int32_t v, int16_t width = 0);
void WRITEFIXED(TEXT& file, REAL r, int16_t width, int16_t decimals);
void ENDLINE(TEXT& file);
void ENDSTATEMENT(TEXT& file);

// Input (INPUT).
int32_t READINT(TEXT& file);
uint8_t READCHAR(TEXT& file);
// One character as UTF-8 counts it: a well-formed sequence of 2 to 4
// bytes, or the longest start of one that the input holds, or else a
// single byte. Its bytes come packed, the first one highest, so a
// one-byte character is that byte and equal characters are equal numbers.
// At the end of input 26, as READCHAR; CHARFOUND tells the two apart.
uint32_t READCHARACTER(TEXT& file);
void SKIPLINE(TEXT& file);
bool ATLINEEND(TEXT& file);
// True once a read request has delivered nothing: the input has ended.
bool INPUTENDED();
// True when no read will go further: the input has ended, or the next byte
// is a 26, which READINT, SKIPLINE and ATLINEEND stop at (only READCHAR
// takes it). Reads nothing: it looks at the byte the last read stopped at.
bool ATINPUTEND(TEXT& file);
// True when the last READINT found a token (an empty one returns 0 too).
bool TOKENFOUND();
// True when the last READCHAR took a character from the input: false when
// it met the end of input (its 26 then stands for no character at all).
bool CHARFOUND();

// Program frame.
// STARTUP also sees to it that leaving main without ENDPROGRAM ends the
// program as ENDPROGRAM(0) would.
void STARTUP(WHERE where = WHERE(CONSOLE_UNIT));
void IOCHECK(WHERE where = WHERE(CONSOLE_UNIT));
[[noreturn]] void ENDPROGRAM(int16_t status, WHERE where = WHERE(CONSOLE_UNIT));
// ERRORSTOP and ERRORSTOPAT: stop.h.

// 16-bit division that stops with code 200 instead of trapping: a divisor
// of 0, or -32768 divided by -1. Truncates toward zero.
int16_t INTDIV(int16_t a, int16_t b, WHERE where = WHERE(CONSOLE_UNIT));
int16_t INTMOD(int16_t a, int16_t b, WHERE where = WHERE(CONSOLE_UNIT));
