/* SPDX-License-Identifier: MIT */
/* Whole-process cost of programs, run alternately: wall time from fork to
 * reaped exit, and peak resident set size as the kernel reports it.
 *
 *   measure RUNS OUTPUT INPUT PROGRAM [INPUT PROGRAM]...
 *
 * Each run of a PROGRAM gets its INPUT as standard input and OUTPUT,
 * truncated, as standard output. The runs take turns (A B C A B C ...) so
 * that a slow spell of the machine falls on all of them alike. One line per
 * pair:
 *
 *   PROGRAM INPUT median_us min_us median_maxrss_kb max_maxrss_kb
 *
 * fork() rather than posix_spawn(): a vfork-style child would count the
 * driver's whole memory in its peak, while a forked child inherits only
 * the driver's few anonymous pages, which stay below any program's own.
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { MAXPROGRAMS = 8, MAXRUNS = 20000 };

static double WALL[MAXPROGRAMS][MAXRUNS];
static double RSS[MAXPROGRAMS][MAXRUNS];

static double now_us(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

static int ascending(const void* a, const void* b)
{
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double median(double* values, int count)
{
    qsort(values, count, sizeof *values, ascending);
    return count % 2 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

/* One run of `program`; its wall time in microseconds and peak RSS in KiB. */
static int run_once(const char* program, const char* input, const char* output, double* wall,
                    double* rss)
{
    int in = open(input, O_RDONLY);
    int out = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) {
        perror("open");
        return -1;
    }
    double start = now_us();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in, 0);
        dup2(out, 1);
        execl(program, program, (char*)NULL);
        _exit(127);
    }
    int status;
    struct rusage usage;
    pid_t reaped = wait4(pid, &status, 0, &usage);
    *wall = now_us() - start;
    *rss = (double)usage.ru_maxrss;
    close(in);
    close(out);
    if (pid < 0 || reaped != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "%s: did not run to a normal end\n", program);
        return -1;
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc < 5 || argc % 2 == 0 || (argc - 3) / 2 > MAXPROGRAMS) {
        fprintf(stderr, "usage: measure RUNS OUTPUT INPUT PROGRAM [INPUT PROGRAM]...\n");
        return 2;
    }
    int runs = atoi(argv[1]);
    if (runs < 1 || runs > MAXRUNS) {
        fprintf(stderr, "RUNS must be 1 to %d\n", MAXRUNS);
        return 2;
    }
    const char* output = argv[2];
    char** pairs = argv + 3;
    int count = (argc - 3) / 2;

    for (int run = 0; run < runs; ++run)
        for (int p = 0; p < count; ++p)
            if (run_once(pairs[2 * p + 1], pairs[2 * p], output, &WALL[p][run], &RSS[p][run]) != 0)
                return 1;

    for (int p = 0; p < count; ++p) {
        double wall = median(WALL[p], runs);
        double rss = median(RSS[p], runs);
        printf("%s %s %.1f %.1f %.0f %.0f\n", pairs[2 * p + 1], pairs[2 * p], wall, WALL[p][0], rss,
               RSS[p][runs - 1]);
    }
    return 0;
}
