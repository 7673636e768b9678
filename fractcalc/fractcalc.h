// SPDX-License-Identifier: MIT
// The main routine of fractcalc: adds, subtracts, multiplies or divides two
// fractions, reduces the result and shows it as a stacked display.
#pragma once
void FRACTCALC();
