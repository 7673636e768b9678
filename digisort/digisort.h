// SPDX-License-Identifier: MIT
// The main routine of digisort: sorts up to 20 two-digit numbers typed on
// one line by exchanging neighbours and counts comparisons and exchanges.
#pragma once
void DIGISORT();
