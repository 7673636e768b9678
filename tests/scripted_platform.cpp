// SPDX-License-Identifier: MIT
// The scripted platform: deliveries from the script, writes into the record.
// Its reads are what the layer's refill sees: no end that stays, no line-end
// translation.
#include "scripted_platform.h"

#include <cstring>
#include <utility>

namespace {
SCRIPT CURRENTSCRIPT;
RECORD CURRENTRECORD;
size_t NEXTDELIVERY;
size_t NEXTWRITE;
size_t WRITESMADE;
const PLATFORM* REALPLATFORM; // the table in use before the script
const PLATFORMEVENTS* EVENTS;  // the layer's, from ARMEVENTS on

struct REQUESTLIMITREACHED {};

// Count the request; past the script's limit the run is cut short.
void COUNTREQUEST(char kind)
{
    CURRENTRECORD.REQUESTS += kind;
    // The request is noted before the check: with a limit of 3, the fourth is in REQUESTS when the
    // throw ends the run.
    if (CURRENTSCRIPT.REQUESTLIMIT > 0 &&
        CURRENTRECORD.REQUESTS.size() > static_cast<size_t>(CURRENTSCRIPT.REQUESTLIMIT))
        throw REQUESTLIMITREACHED{};
}

bool PLANNEDFAILURE(int planned, size_t number)
{
    size_t at = static_cast<size_t>(planned);
    return planned > 0 && (number == at || (CURRENTSCRIPT.FAILONWARD && number > at));
}

int32_t SCRIPTEDREAD(uint16_t, uint8_t* into, uint16_t max)
{
    ++CURRENTRECORD.READS;
    COUNTREQUEST('R');
    if (PLANNEDFAILURE(CURRENTSCRIPT.FAILREAD, static_cast<size_t>(CURRENTRECORD.READS)))
        return -CURRENTSCRIPT.FAILCODE;
    if (NEXTDELIVERY >= CURRENTSCRIPT.DELIVERIES.size())
        return 0;
    const DELIVERY& delivery = CURRENTSCRIPT.DELIVERIES[NEXTDELIVERY++];
    if (delivery.BREAK)
        EVENTS->BREAKKEY();
    if (delivery.FAILURE != 0)
        return -delivery.FAILURE;
    size_t count = delivery.BYTES.size() < max ? delivery.BYTES.size() : max;
    std::memcpy(into, delivery.BYTES.data(), count);
    return static_cast<int32_t>(count);
}

int32_t SCRIPTEDWRITE(uint16_t, const uint8_t* from, uint16_t count)
{
    COUNTREQUEST('W');
    int32_t result = 0;
    if (NEXTWRITE < CURRENTSCRIPT.WRITERESULTS.size())
        result = CURRENTSCRIPT.WRITERESULTS[NEXTWRITE++];
    if (PLANNEDFAILURE(CURRENTSCRIPT.FAILWRITE, WRITESMADE + 1))
        result = -CURRENTSCRIPT.FAILCODE;
    int32_t taken = result == 0 ? count : result == TAKESNOTHING ? 0 : result;
    if (CURRENTSCRIPT.WRITELIMIT > 0 && taken > CURRENTSCRIPT.WRITELIMIT)
        taken = CURRENTSCRIPT.WRITELIMIT;
    size_t bytes = taken > 0 ? static_cast<size_t>(taken) : 0;
    CURRENTRECORD.ALL.append(reinterpret_cast<const char*>(from), bytes);
    if (CURRENTSCRIPT.EACHWRITE)
        CURRENTRECORD.WRITES.emplace_back(reinterpret_cast<const char*>(from), bytes);
    ++WRITESMADE;
    if (CURRENTSCRIPT.BREAKATWRITE > 0 && WRITESMADE == static_cast<size_t>(CURRENTSCRIPT.BREAKATWRITE))
        EVENTS->BREAKKEY();
    return taken;
}

bool SCRIPTEDISTERMINAL(uint16_t)
{
    ++CURRENTRECORD.TERMINALQUESTIONS;
    return CURRENTSCRIPT.TERMINAL;
}

void SCRIPTEDARM(const PLATFORMEVENTS& events)
{
    EVENTS = &events;
    CURRENTRECORD.ARMED = true;
    ++CURRENTRECORD.ARMINGS;
}

void SCRIPTEDRESTORE()
{
    CURRENTRECORD.ARMED = false;
    ++CURRENTRECORD.RESTORES;
}

void SCRIPTEDEXIT(uint8_t status)
{
    throw PROGRAMEXIT{status};
}

// Two copies, taken in turn: each scripted run stands on a table other
// than the run before it, so the layer takes its STARTUP for a new
// program's even when the run before never ended.
const PLATFORM SCRIPTED[2] = {
    {SCRIPTEDREAD, SCRIPTEDWRITE, SCRIPTEDISTERMINAL, SCRIPTEDARM, SCRIPTEDRESTORE, SCRIPTEDEXIT},
    {SCRIPTEDREAD, SCRIPTEDWRITE, SCRIPTEDISTERMINAL, SCRIPTEDARM, SCRIPTEDRESTORE, SCRIPTEDEXIT},
};
int LASTTABLE;
} // namespace

SCRIPTEDPLATFORM::SCRIPTEDPLATFORM(SCRIPT script)
{
    CURRENTSCRIPT = std::move(script);
    // A new record that keeps the room of the last one's bytes, so that
    // runs one after another (a fuzz target's) allocate little for it.
    std::string all = std::move(CURRENTRECORD.ALL), requests = std::move(CURRENTRECORD.REQUESTS);
    all.clear();
    requests.clear();
    CURRENTRECORD = RECORD{};
    CURRENTRECORD.ALL = std::move(all);
    CURRENTRECORD.REQUESTS = std::move(requests);
    NEXTDELIVERY = 0;
    NEXTWRITE = 0;
    WRITESMADE = 0;
    REALPLATFORM = PLATFORMINUSE;
    LASTTABLE = 1 - LASTTABLE;
    PLATFORMINUSE = &SCRIPTED[LASTTABLE];
}

SCRIPTEDPLATFORM::~SCRIPTEDPLATFORM()
{
    PLATFORMINUSE = REALPLATFORM;
}

const RECORD& SCRIPTEDPLATFORM::record() const
{
    return CURRENTRECORD;
}

int SCRIPTEDPLATFORM::run(void (*routine)())
{
    try {
        routine();
    } catch (const PROGRAMEXIT& exit) {
        return exit.STATUS;
    } catch (const REQUESTLIMITREACHED&) {
        return -2;
    }
    return -1;
}

RUN RUNSCRIPTED(void (*routine)(), SCRIPT script)
{
    SCRIPTEDPLATFORM platform(std::move(script));
    int status = platform.run(routine);
    // The record is moved out, not copied: the next run starts a new one.
    return {status, std::move(CURRENTRECORD)};
}
