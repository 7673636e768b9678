// SPDX-License-Identifier: MIT
// A program that writes UTF-8 text beyond ASCII: Greek with accents and a
// three-byte character, and a letter cut in two by the 128-byte write-out,
// which a console must show whole whatever its code page.
#include <arithmeum/console.h>

int main()
{
    STARTUP();
    // 72 bytes, then 55: the next letter's first byte is the 128th.
    WRITETEXT(OUTPUT, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
    WRITECHAR(OUTPUT, 13);
    WRITECHAR(OUTPUT, 10);
    WRITETEXT(OUTPUT, "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy\u03b1\u03b2\u03b3");
    ENDLINE(OUTPUT);
    IOCHECK();
    WRITETEXT(OUTPUT, "\u03b1\u03ad\u03b1 \u0391\u039d\u039d\u0391 \u03ce \u20ac");
    ENDLINE(OUTPUT);
    IOCHECK();
    ENDPROGRAM(0);
}
