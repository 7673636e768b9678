// Inside the console layer: what its parts share with each other.
#pragma once
#include <cstdint>

#include "text.h"

// Store a non-zero operation result into INOUTRES.
void KEEPRESULT(uint16_t result);

// Bind a record to its standard stream (all fields at their start values).
void BINDTEXT(TEXT& file, TEXTOP open);

void OPENFORWRITING(TEXT& file);
void CLOSEFORWRITING(TEXT& file);
void OPENFORREADING(TEXT& file);
void CLOSEFORREADING(TEXT& file);

// Reset the input state that is not in the record (the end-of-input answer).
void RESETINPUT();
