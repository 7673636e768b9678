// SPDX-License-Identifier: MIT
// Inside the console layer: what its parts share with each other, listed
// from the bottom of the layer up. Each part calls only the parts listed
// before its own and the platform in use, so the layer's objects link
// without a cycle (tests/layering checks that they do).
#pragma once
#include <cstdint>

#include <arithmeum/stop.h>
#include <arithmeum/text.h>

// The platform's numbers of the two standard streams.
constexpr uint16_t STANDARDINPUT = 0;
constexpr uint16_t STANDARDOUTPUT = 1;

// textfile.cpp: store a non-zero operation result into INOUTRES; bind a
// record to its standard stream (all fields at their start values); the
// close of a standard stream, which stays open; closing a record by its own
// operations, an output record's held bytes handed over first, whatever
// INOUTRES holds.
void KEEPRESULT(uint16_t result);
void BINDTEXT(TEXT& file, TEXTOP open);
uint16_t KEEPSTREAMOPEN(TEXT& file);
void CLOSEFORREADING(TEXT& file);
void CLOSEFORWRITING(TEXT& file);

// stop.cpp: a new run has started and is not ending; RUNNING from then until
// the end sequence begins. End the program as ENDPROGRAM(status) would, with
// `normalend` as its location should the last write-out fail, unless it is
// already ending (then return): the break key and leaving main. Stop with
// one of the layer's own failure codes as it is (IOCHECK), where ERRORSTOP
// folds a program's code outside 1..254.
void BEGINRUN();
bool RUNNING();
void ENDIFRUNNING(int16_t status, LOCATION normalend);
[[noreturn]] void STOPAT(int16_t code, LOCATION where);

// breakkey.cpp: the break key ends the program at once, except while a
// write-out hands bytes over (between BEGINBREAKHOLD and ENDBREAKHOLD): then
// it is held, and TAKEHELDBREAK at the end of the statement ends the program.
void BREAKKEY();
void BEGINBREAKHOLD();
void ENDBREAKHOLD();
void TAKEHELDBREAK();
void RESETBREAKKEY();

// output.cpp: opening OUTPUT (STARTUP); ENDSTATEMENT, in console.h for the
// programs, which SKIPLINE ends its statement with too.
void OPENFORWRITING(TEXT& file);

// readrequest.cpp: one read request of a stream with the rules of the
// platform in use (held bytes, the end that stays, CR LF line ends): the
// count delivered, 0 at the end of input, or the negated failure code.
int32_t READREQUEST(uint16_t stream, uint8_t* into, uint16_t max);
void RESETREADREQUESTS();

// input.cpp: opening INPUT (STARTUP); the input state that is not in the
// record starts afresh with each run.
void OPENFORREADING(TEXT& file);
void RESETINPUT();
