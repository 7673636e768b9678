// SPDX-License-Identifier: MIT
// The main routine of cubesum: lists the three-digit numbers that equal the
// sum of the cubes of their digits.
#pragma once
void CUBESUM();
