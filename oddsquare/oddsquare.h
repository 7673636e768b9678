// SPDX-License-Identifier: MIT
// oddsquare's main routine, for main.cpp and the in-process tests; what it
// does is its line in programs.txt.
#pragma once
void ODDSQUARE();
