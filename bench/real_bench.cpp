// SPDX-License-Identifier: MIT
// The cost of mirrorword's percentage text and of one REAL division.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <arithmeum/console.h>
#include "platform.h"
#include <arithmeum/real.h>

namespace {

// Standard output as a file whose write requests vanish, so the field write
// is measured and the 128-byte write-outs cost next to nothing.
int32_t NOREAD(uint16_t, uint8_t*, uint16_t)
{
    return 0;
}
int32_t DISCARD(uint16_t, const uint8_t*, uint16_t count)
{
    return count;
}
bool NOTERMINAL(uint16_t)
{
    return false;
}
void NOEVENTS(const PLATFORMEVENTS&) {}
void NOTHING() {}
void NOEXIT(uint8_t)
{
    std::abort();
}
const PLATFORM DISCARDING = {NOREAD, DISCARD, NOTERMINAL, NOEVENTS, NOTHING, NOEXIT, false, false};

REAL ONETHIRDPERCENT()
{
    return REALMULTIPLY(REALDIVIDE(INTTOREAL(1), INTTOREAL(3)), INTTOREAL(100));
}

void FIXEDTEXTOFPERCENTAGE(benchmark::State& state)
{
    REAL percentage = ONETHIRDPERCENT();
    uint8_t text[52];
    for (auto _ : state) {
        benchmark::DoNotOptimize(percentage);
        uint16_t length = FIXEDTEXT(percentage, 2, text);
        benchmark::DoNotOptimize(length);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FIXEDTEXTOFPERCENTAGE);

void WRITEFIXEDOFPERCENTAGE(benchmark::State& state)
{
    const PLATFORM* previous = PLATFORMINUSE;
    PLATFORMINUSE = &DISCARDING;
    STARTUP();
    REAL percentage = ONETHIRDPERCENT();
    for (auto _ : state) {
        benchmark::DoNotOptimize(percentage);
        WRITEFIXED(OUTPUT, percentage, 5, 2);
        benchmark::ClobberMemory();
    }
    // Put the real table back, so leaving main is no end of this run.
    PLATFORMINUSE = previous;
}
BENCHMARK(WRITEFIXEDOFPERCENTAGE);

void REALDIVIDEONEBYTHREE(benchmark::State& state)
{
    REAL one = INTTOREAL(1);
    REAL three = INTTOREAL(3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(one);
        benchmark::DoNotOptimize(three);
        REAL quotient = REALDIVIDE(one, three);
        benchmark::DoNotOptimize(quotient);
    }
}
BENCHMARK(REALDIVIDEONEBYTHREE);

} // namespace

BENCHMARK_MAIN();
