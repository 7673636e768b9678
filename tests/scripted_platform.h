// SPDX-License-Identifier: MIT
// A platform for tests: read requests are answered from a script of
// deliveries, write requests are recorded, and the exit throws PROGRAMEXIT
// back to the test instead of ending the process.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform.h"

struct PROGRAMEXIT {
    uint8_t STATUS;
};

// One answer to a read request: bytes, or a failure code.
struct DELIVERY {
    std::string BYTES;
    int32_t FAILURE = 0; // non-zero: the request fails with this code
    bool BREAK = false;  // the break key arrives while this request waits
};

// A forced write result: the request takes no byte (0 there takes all).
constexpr int32_t TAKESNOTHING = INT32_MIN;

struct SCRIPT {
    std::vector<DELIVERY> DELIVERIES;  // answers to read requests, in order;
                                       // past the end, every request delivers nothing
    bool TERMINAL = false;             // the answer to the terminal question
    std::vector<int32_t> WRITERESULTS; // forced results of write requests, in
                                       // order (0 = take all, TAKESNOTHING); past the
                                       // end, take all
    int32_t WRITELIMIT = 0;            // no write request takes more bytes than this (0: no limit)
    int BREAKATWRITE = 0;              // the break key arrives during this write request,
                                       // counted from 1, after it has taken its bytes (0: never)
    // A failure plan: the read (or write) request with this number, counted
    // from 1, fails with FAILCODE, and with FAILONWARD every later one of its
    // kind fails too. A failed read uses up no delivery. 0: no such failure.
    int FAILREAD = 0;
    int FAILWRITE = 0;
    int32_t FAILCODE = 0;
    bool FAILONWARD = false;
    int REQUESTLIMIT = 0; // past this many requests the run is cut short (0: none)
    bool EACHWRITE = true; // each write request's bytes kept apart in WRITES (false: only
                           // in ALLWRITTEN, for runs that look at nothing else, and faster)
};

struct RECORD {
    std::vector<std::string> WRITES; // every write request, as handed over
    std::string ALL;                 // the bytes taken, in order
    int READS = 0;                   // read requests made
    std::string REQUESTS;            // 'R' or 'W' for every request, in order
    int TERMINALQUESTIONS = 0;
    bool ARMED = false;
    int ARMINGS = 0;                 // times the events were taken over
    int RESTORES = 0;                // and given back
    const std::string& ALLWRITTEN() const { return ALL; }
};

// Put the scripted platform in place for one run; the destructor puts the
// real one back.
class SCRIPTEDPLATFORM {
public:
    explicit SCRIPTEDPLATFORM(SCRIPT script);
    ~SCRIPTEDPLATFORM();
    SCRIPTEDPLATFORM(const SCRIPTEDPLATFORM&) = delete;
    SCRIPTEDPLATFORM& operator=(const SCRIPTEDPLATFORM&) = delete;
    const RECORD& record() const;
    // A whole program routine run on it: its exit status; -1: the routine
    // returned without ending the program; -2: cut short at the script's
    // REQUESTLIMIT.
    int run(void (*routine)());
};

// Run a whole program routine on the scripted platform: its status (as
// SCRIPTEDPLATFORM::run gives it) and record.
struct RUN {
    int STATUS;
    RECORD RECORDED;
};
RUN RUNSCRIPTED(void (*routine)(), SCRIPT script);
