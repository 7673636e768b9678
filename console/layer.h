// SPDX-License-Identifier: MIT
// Inside the console layer: what its parts share with each other.
#pragma once
#include <cstdint>

#include "text.h"

// The records' own file (textfile.cpp): store a non-zero operation result
// into INOUTRES; bind a record to its standard stream (all fields at their
// start values); the close of a standard stream, which stays open.
void KEEPRESULT(uint16_t result);
void BINDTEXT(TEXT& file, TEXTOP open);
uint16_t KEEPSTREAMOPEN(TEXT& file);

void OPENFORWRITING(TEXT& file);
void CLOSEFORWRITING(TEXT& file);
void OPENFORREADING(TEXT& file);
void CLOSEFORREADING(TEXT& file);

// Reset the input state that is not in the record (the end-of-input answer).
void RESETINPUT();

// Called by BREAKKEY: true while a write-out is handing bytes over; the
// break key is then held and taken at the end of the statement.
bool HOLDBREAK();
