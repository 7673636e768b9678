// SPDX-License-Identifier: MIT
// The counts of a coverage build, written before the platform's _exit,
// which skips the writing at exit. Linked into the layer in that build only.
#include <sys/resource.h>

extern "C" int __llvm_profile_write_file(void);

// Under a limit on the size of files (a test of a full disk) the counts
// would be cut off and spoil those merged from every run: they are left
// out instead.
void WRITECOVERAGECOUNTS()
{
    struct rlimit limit = {RLIM_INFINITY, RLIM_INFINITY};
    getrlimit(RLIMIT_FSIZE, &limit);
    if (limit.rlim_cur == RLIM_INFINITY)
        __llvm_profile_write_file();
}
