/* SPDX-License-Identifier: MIT */
/* The floor for streaming input: copy standard input to standard output
 * through 128-byte reads, the largest request the console layer makes. */
#include <unistd.h>

int main(void)
{
    char block[128];
    ssize_t got;
    while ((got = read(0, block, sizeof block)) > 0)
        if (write(1, block, (size_t)got) != got)
            return 1;
    return got < 0;
}
