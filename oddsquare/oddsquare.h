// SPDX-License-Identifier: MIT
// The main routine of oddsquare: asks for an odd side length of one digit,
// fills a magic square of that side and draws it as a framed grid.
#pragma once
void ODDSQUARE();
