/* SPDX-License-Identifier: MIT */
/* The yardstick for cubesum's start-up: plain C that writes the very same
 * bytes in the same 128-byte blocks through write(2), and nothing else. It
 * is no part of the system; it only shows what the floor costs. */
#include <string.h>
#include <unistd.h>

/* Text passes from line() through put() into BLOCK, and flush() hands the block to descriptor 1
   whenever it fills, then once more at the end for any remainder. Between a fixed introduction and
   closing, main prints the three-digit numbers that equal the sum of their digits' cubes. FILLED
   counts the pending bytes and is below 128 whenever put() returns, so the next call starts with
   room. */
static char BLOCK[128];
static size_t FILLED;

static void flush(void)
{
    /* A short count ends the program just as -1 does; the rest of the block is not retried. */
    if (write(1, BLOCK, FILLED) != (ssize_t)FILLED)
        _exit(1);
    FILLED = 0;
}

static void put(const char* bytes, size_t count)
{
    while (count > 0) {
        /* The smaller of room and remainder: with FILLED at 120 and 20 bytes to go, 8 complete the
           block and 12 open the next. */
        size_t chunk = sizeof BLOCK - FILLED < count ? sizeof BLOCK - FILLED : count;
        memcpy(BLOCK + FILLED, bytes, chunk);
        FILLED += chunk;
        bytes += chunk;
        count -= chunk;
        if (FILLED == sizeof BLOCK)
            flush();
    }
}

static void line(const char* text)
{
    put(text, strlen(text));
    put("\r\n", 2);
}

int main(void)
{
    static const char* const INTRODUCTION[] = {
        "", "", "",
        "Kalos irthate ston kosmo ton mathimatikon.",
        "Se auton ton kosmo simbainoun <<perierga>> pragmata,",
        "opos gia paradeigma oti iparxoun tripsifioi arithmoi pou einai isoi me",
        "to athroisma ton kubon ton psifion tous.",
        "Auto to programma den kanei tipota allo,",
        "ektos apo to na briskei autous tous arithmous me ti sigkekrimeni idiotita.",
        "Etsi, loipon, exoume:",
        "",
    };
    static const char* const CLOSING[] = {
        "",
        "Ofeilo na omologiso oti to proto mou programma itan pio diskolo!!!",
        "",
        "Orvane, 11-12-99.",
        "",
        "See you soon me kati pio diskolo!!!",
        "", "", "",
    };
    for (size_t i = 0; i < sizeof INTRODUCTION / sizeof *INTRODUCTION; ++i)
        line(INTRODUCTION[i]);

    int cube[10];
    for (int i = 0; i <= 9; ++i)
        cube[i] = i * i * i;
    /* Starting at 1 rules out leading zeros; 153 passes, as 1 + 125 + 27 = 153. */
    for (int a = 1; a <= 9; ++a)
        for (int b = 0; b <= 9; ++b)
            for (int c = 0; c <= 9; ++c)
                if (cube[a] + cube[b] + cube[c] == 100 * a + 10 * b + c) {
                    char digits[3] = {(char)('0' + a), (char)('0' + b), (char)('0' + c)};
                    put("To ", 3);
                    put(digits, 3);
                    line(" ikanopoiei ti sinthiki tou programmatos.");
                }

    for (size_t i = 0; i < sizeof CLOSING / sizeof *CLOSING; ++i)
        line(CLOSING[i]);
    if (FILLED > 0)
        flush();
    return 0;
}
