// SPDX-License-Identifier: MIT
// Arbitrary deliveries and an arbitrary run of the reading operations.
// After every operation: the buffer window is sound, bytes are consumed at
// most once and in delivery order, a read request is made only when the
// buffer is empty, and what the operation consumed and returned is what
// its rules allow.
//
// The input: byte 0 is the number of operation bytes that follow (each one
// picks READINT, READCHAR, SKIPLINE, ATLINEEND or clearing INOUTRES); the
// rest are the deliveries, each a length byte and that many bytes (0xFF: a
// failed request). Past the last delivery every request delivers nothing.
// A byte order mark at the stream's start is no byte of it, as the layer
// has it.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <arithmeum/console.h>
#include "layer.h"
#include "platform.h"

namespace {

constexpr uint8_t FAILEDREQUEST = 0xFF;
constexpr int16_t FAILURECODE = 5;

// What the scripted side knows about the stream.
const uint8_t* DELIVERIES;
size_t DELIVERIESLEFT;
uint8_t RAW[1 << 16];    // every byte the requests delivered, in order
size_t RAWCOUNT;
int MARKSKIP;            // -1 until known: 3 when the stream starts with a byte order mark
uint8_t STREAM[1 << 16]; // every byte the layer hands on, in order: RAW without that mark
size_t DELIVERED;        // bytes in STREAM
size_t BASE;             // stream index of INPUT.DATA[0]
bool EVERENDED;          // some request delivered nothing
bool SAWEND;             // a request of the current operation delivered nothing or failed
bool REQUESTSALLOWED;

void REQUIRE(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

size_t CONSUMED()
{
    return BASE + INPUT.NEXTPOS;
}

// The layer's byte order mark rule on the stream's start: a mark in its
// first three bytes is dropped, unless an end or a failure came between
// them (then the bytes that came were the input).
void RECORD(const uint8_t* bytes, size_t count, bool endorfailure)
{
    if (count > 0)
        std::memcpy(RAW + RAWCOUNT, bytes, count);
    RAWCOUNT += count;
    if (MARKSKIP < 0 && RAWCOUNT >= 3)
        MARKSKIP = RAW[0] == 0xEF && RAW[1] == 0xBB && RAW[2] == 0xBF ? 3 : 0;
    if (MARKSKIP < 0 && RAWCOUNT > 0 && endorfailure)
        MARKSKIP = 0;
    size_t skip = MARKSKIP < 0 ? 0 : static_cast<size_t>(MARKSKIP);
    DELIVERED = RAWCOUNT > skip ? RAWCOUNT - skip : 0;
    std::memcpy(STREAM, RAW + skip, DELIVERED);
}

int32_t FUZZREAD(uint16_t stream, uint8_t* into, uint16_t max)
{
    REQUIRE(REQUESTSALLOWED, "no read request while a failure is pending");
    // The rest of the buffer, after the start of a byte order mark.
    REQUIRE(stream == 0 && into >= INPUT.DATA && into + max == INPUT.DATA + 128,
            "a request fills INPUT's buffer");
    REQUIRE(INPUT.NEXTPOS == INPUT.FILLED, "a request only when the buffer is empty");
    if (into == INPUT.DATA)
        BASE += INPUT.FILLED;
    if (DELIVERIESLEFT == 0) {
        SAWEND = EVERENDED = true;
        RECORD(nullptr, 0, true);
        return 0;
    }
    uint8_t length = *DELIVERIES++;
    --DELIVERIESLEFT;
    if (length == FAILEDREQUEST) {
        SAWEND = true;
        RECORD(nullptr, 0, true);
        return -FAILURECODE;
    }
    size_t count = length % 129;
    if (count > DELIVERIESLEFT)
        count = DELIVERIESLEFT;
    if (count > max)
        count = max;
    std::memcpy(into, DELIVERIES, count);
    RECORD(DELIVERIES, count, count == 0);
    DELIVERIES += count;
    DELIVERIESLEFT -= count;
    if (count == 0)
        SAWEND = EVERENDED = true;
    return static_cast<int32_t>(count);
}

[[noreturn]] void FUZZEXIT(uint8_t)
{
    REQUIRE(false, "reading never ends the program");
    std::abort();
}

int32_t FUZZWRITE(uint16_t, const uint8_t*, uint16_t count)
{
    return int32_t{count};
}

// Two copies, taken in turn: each input's run stands on a table other than
// the run before it, so its STARTUP is a new program's, not a second one.
const PLATFORM FUZZPLATFORMS[2] = {
    {FUZZREAD, FUZZWRITE, [](uint16_t) { return false; }, [](const PLATFORMEVENTS&) {}, [] {}, FUZZEXIT},
    {FUZZREAD, FUZZWRITE, [](uint16_t) { return false; }, [](const PLATFORMEVENTS&) {}, [] {}, FUZZEXIT},
};
int LASTTABLE;

// The next unconsumed byte in the buffer, or -1 when it is empty.
int NEXTBYTE()
{
    return INPUT.NEXTPOS < INPUT.FILLED ? INPUT.DATA[INPUT.NEXTPOS] : -1;
}

// The token as an integer by other means: 0 when it is no valid integer.
bool VALIDTOKEN(const uint8_t* token, size_t length, int32_t& value)
{
    const char* at = reinterpret_cast<const char*>(token);
    const char* end = at + length;
    bool negative = at < end && *at == '-';
    if (at < end && (*at == '-' || *at == '+'))
        ++at;
    bool hexadecimal = at < end && *at == '$';
    at += hexadecimal;
    uint64_t magnitude = 0;
    auto [stop, error] = std::from_chars(at, end, magnitude, hexadecimal ? 16 : 10);
    if (at == end || stop != end || error != std::errc{} ||
        magnitude > (hexadecimal ? 0xFFFFFFFFu : 2147483647u))
        return false;
    uint32_t bits = static_cast<uint32_t>(magnitude);
    value = static_cast<int32_t>(negative ? 0u - bits : bits);
    return true;
}

void CHECKREADINT(int32_t result, size_t from, size_t to)
{
    size_t at = from;
    while (at < to && STREAM[at] <= ' ') {
        REQUIRE(STREAM[at] != 26, "READINT skips no byte 26");
        ++at;
    }
    size_t tokenstart = at;
    for (; at < to; ++at)
        REQUIRE(STREAM[at] > ' ', "the token holds no blank or control byte");
    size_t length = to - tokenstart;
    REQUIRE(TOKENFOUND() == (length > 0), "TOKENFOUND says whether a token was read");
    int next = NEXTBYTE();
    if (next < 0)
        REQUIRE(SAWEND, "READINT stops at a byte or at the end");
    else
        REQUIRE(length > 0 ? next <= ' ' : next == 26, "READINT leaves the byte that stopped it");
    if (length == 0) {
        REQUIRE(result == 0, "an empty token reads as 0");
        return;
    }
    int32_t expected = 0;
    bool valid = VALIDTOKEN(STREAM + tokenstart, length < 32 ? length : 32, expected);
    REQUIRE(valid ? INOUTRES != 106 && result == expected : INOUTRES == 106 && result == 0,
            "the first 32 characters of the token decide its value or 106");
}

void CHECKSKIPLINE(size_t from, size_t to)
{
    for (size_t at = from; at < to; ++at) {
        REQUIRE(STREAM[at] != 26, "SKIPLINE consumes no byte 26");
        bool last = at + 1 == to;
        bool crlf = at + 2 == to && STREAM[at + 1] == '\n';
        REQUIRE(STREAM[at] != '\r' || last || crlf,
                "SKIPLINE stops after the first CR (and its LF)");
    }
    // The loop above allows a CR only as the last byte or before a last LF.
    int next = NEXTBYTE();
    size_t count = to - from;
    bool endedline =
        count > 0 && (STREAM[to - 1] == '\r' || (count >= 2 && STREAM[to - 2] == '\r'));
    if (next < 0)
        REQUIRE(SAWEND || endedline, "SKIPLINE stops at a line end, a byte 26 or the end");
    else if (!endedline)
        REQUIRE(next == 26, "SKIPLINE stops at a byte 26 only");
    else if (STREAM[to - 1] == '\r')
        REQUIRE(next != '\n', "SKIPLINE takes the LF after its CR");
}

void RUNOPERATION(uint8_t op)
{
    int16_t pending = INOUTRES;
    bool ready = pending == 0;
    size_t from = CONSUMED();
    REQUESTSALLOWED = ready;
    SAWEND = false;
    int32_t result = -1;
    switch (op % 5) {
    case 0: result = READINT(INPUT); break;
    case 1: result = READCHAR(INPUT); break;
    case 2: SKIPLINE(INPUT); break;
    case 3: result = ATLINEEND(INPUT); break;
    case 4: INOUTRES = 0; return;
    }
    size_t to = CONSUMED();

    REQUIRE(INPUT.NEXTPOS <= INPUT.FILLED && INPUT.FILLED <= 128, "0 <= NEXTPOS <= FILLED <= 128");
    REQUIRE(from <= to && to <= DELIVERED,
            "bytes are consumed once, in order, and only once delivered");
    REQUIRE(INPUTENDED() == EVERENDED, "INPUTENDED: a request has delivered nothing");
    if (!ready) {
        const int32_t neutral[] = {0, 26, -1, 0};
        REQUIRE(to == from && result == neutral[op % 5] && INOUTRES == pending,
                "a pending failure makes every operation neutral");
        return;
    }
    if (INOUTRES != 0 && INOUTRES != 106)
        REQUIRE(INOUTRES == FAILURECODE && SAWEND, "a failed request leaves its code");
    switch (op % 5) {
    case 0: CHECKREADINT(result, from, to); break;
    case 1:
        REQUIRE(to - from <= 1, "READCHAR consumes at most one byte");
        REQUIRE(to > from ? result == STREAM[from] : result == 26 && SAWEND,
                "READCHAR returns the byte it consumed, or 26 at the end");
        break;
    case 2: CHECKSKIPLINE(from, to); break;
    case 3: {
        int next = NEXTBYTE();
        REQUIRE(to == from, "ATLINEEND consumes nothing");
        REQUIRE(result == (next < 0 || next == '\r' || next == 26), "ATLINEEND: CR, 26 or the end");
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > sizeof STREAM)
        return 0;
    size_t ops = data[0] < size - 1 ? data[0] : size - 1;
    DELIVERIES = data + 1 + ops;
    DELIVERIESLEFT = size - 1 - ops;
    DELIVERED = BASE = RAWCOUNT = 0;
    MARKSKIP = -1;
    EVERENDED = false;
    REQUESTSALLOWED = true;
    const PLATFORM* previous = PLATFORMINUSE;
    LASTTABLE = 1 - LASTTABLE;
    PLATFORMINUSE = &FUZZPLATFORMS[LASTTABLE];
    STARTUP();
    for (size_t i = 0; i < ops; ++i)
        RUNOPERATION(data[1 + i]);
    PLATFORMINUSE = previous;
    return 0;
}
