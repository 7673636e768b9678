// SPDX-License-Identifier: MIT
// The main routine of mirrorword: says of each line of up to 20 characters
// whether it is a palindrome, then which percentage of them were.
#pragma once
void MIRRORWORD();
