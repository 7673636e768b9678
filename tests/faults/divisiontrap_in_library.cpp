// SPDX-License-Identifier: MIT
// A program whose division by zero traps in a shared library, outside its
// own image: the trap still stops it with code 200, at no offset of its own.
#include <cstdint>

#include <arithmeum/console.h>

int32_t DIVIDEINLIBRARY(int32_t dividend, int32_t divisor);

volatile int32_t ZERO = 0;

int main()
{
    STARTUP();
    WRITETEXT(OUTPUT, "dividing in the library");
    ENDLINE(OUTPUT);
    IOCHECK();
    WRITEINT(OUTPUT, DIVIDEINLIBRARY(7, ZERO));
    ENDLINE(OUTPUT);
    ENDPROGRAM(0);
}
