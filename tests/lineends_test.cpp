// SPDX-License-Identifier: MIT
// Line ends from this platform: the LF -> CR LF translation on its own, and
// the layer's read requests on the POSIX platform, for real on a pipe
// standing in for standard input.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "layer.h"
#include "lineends.h"
#include "platform.h"

namespace {

std::string CRLFS(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\r\n";
    return text;
}

// Raw deliveries from the system and what the translation hands on for each.
struct TRANSLATIONCASE {
    const char* NAME;
    std::vector<std::string> RAW;
    std::vector<std::string> DELIVERED;
};

void PrintTo(const TRANSLATIONCASE& c, std::ostream* out)
{
    *out << c.NAME;
}

const TRANSLATIONCASE TRANSLATIONCASES[] = {
    {"LfBecomesCrLf", {"ab\n"}, {"ab\r\n"}},
    {"CrLfPasses", {"ab\r\n"}, {"ab\r\n"}},
    {"LoneCrPasses", {"a\rb\r"}, {"a\rb\r"}},
    {"EveryLfOfADelivery", {"\n\nx\n"}, {"\r\n\r\nx\r\n"}},
    {"CrCrLf", {"\r\r\n"}, {"\r\r\n"}},
    {"CrEndsOneDeliveryLfStartsTheNext", {"a\r", "\nb\n"}, {"a\r", "\nb\r\n"}},
    {"LfAfterACompletedCrLf", {"a\r\n", "\n"}, {"a\r\n", "\r\n"}},
    {"CrFollowedByAnotherByteFirst", {"a\rb", "\n"}, {"a\rb", "\r\n"}},
};

class TRANSLATION : public ::testing::TestWithParam<TRANSLATIONCASE> {};

TEST_P(TRANSLATION, DeliversTheCrLfForm)
{
    LINEENDS state{};
    std::vector<std::string> delivered;
    for (const std::string& raw : GetParam().RAW) {
        uint8_t into[128];
        uint16_t count = TRANSLATELINEENDS(state, reinterpret_cast<const uint8_t*>(raw.data()),
                                           static_cast<uint16_t>(raw.size()), into, 128);
        delivered.emplace_back(reinterpret_cast<const char*>(into), count);
        EXPECT_EQ(state.HELDCOUNT, 0);
    }
    EXPECT_EQ(delivered, GetParam().DELIVERED);
}

INSTANTIATE_TEST_SUITE_P(LINEENDS, TRANSLATION, ::testing::ValuesIn(TRANSLATIONCASES), CASENAME());

// A delivery that grows past 128 keeps the rest for the next request.
TEST(LINEENDS, FullDeliveryOfLfsLosesNothing)
{
    for (char last : {'\n', 'z'}) {
        std::string raw(127, '\n');
        raw += last;
        std::string expected = CRLFS(127) + (last == '\n' ? "\r\n" : "z");

        LINEENDS state{};
        uint8_t into[128 + 1];
        into[128] = 0xEE; // a sentinel: nothing goes past the delivery
        uint16_t first = TRANSLATELINEENDS(state, reinterpret_cast<const uint8_t*>(raw.data()),
                                           128, into, 128);
        std::string delivered(reinterpret_cast<const char*>(into), first);
        uint16_t held = DELIVERHELD(state, into, 128);
        delivered.append(reinterpret_cast<const char*>(into), held);

        EXPECT_EQ(first, 128);
        EXPECT_LE(held, 128);
        EXPECT_EQ(DELIVERHELD(state, into, 128), 0);
        EXPECT_EQ(into[128], 0xEE);
        EXPECT_EQ(delivered, expected) << "last byte " << int{last};
    }
}

// The read requests on the POSIX platform, run in a child process whose
// standard input is a pipe that the test feeds. Their state lives until the
// next STARTUP, so every case gets a fresh child.
enum class BEFORE {
    NOTHING,
    CLOSESTDIN,      // from now on a system read fails (EBADF)
    SWAPINFRESHDATA, // a new pipe holding bytes becomes standard input
};

struct ADAPTERSTEP {
    std::string FEED;  // written into the pipe before this request
    bool ENDFEED;      // then its writing end is closed: the end of input
    BEFORE CHILDFIRST; // what the child does before its request
    std::string EXPECTED;
    int32_t FAILURE = 0; // the expected failure code instead of bytes
    uint16_t MAX = 128;  // the room the request gives
};

struct ADAPTERCASE {
    const char* NAME;
    std::vector<ADAPTERSTEP> STEPS;
};

void PrintTo(const ADAPTERCASE& c, std::ostream* out)
{
    *out << c.NAME;
}

std::vector<ADAPTERCASE> ADAPTERCASES()
{
    return {
        {"TranslatesEachDelivery",
         {{"ab\n", false, BEFORE::NOTHING, "ab\r\n"},
          {"c\r\n", false, BEFORE::NOTHING, "c\r\n"},
          {"d\re\r", false, BEFORE::NOTHING, "d\re\r"},
          {"\nf\n", false, BEFORE::NOTHING, "\nf\r\n"}}},
        {"HeldBytesNeedNoSystemCall",
         {{std::string(128, '\n'), false, BEFORE::NOTHING, CRLFS(64)},
          {"", false, BEFORE::CLOSESTDIN, CRLFS(64)},
          {"", false, BEFORE::NOTHING, "", EBADF}}},
        {"EndIsKeptWithoutAskingAgain",
         {{"x\n", true, BEFORE::NOTHING, "x\r\n"},
          {"", false, BEFORE::NOTHING, ""},
          {"", false, BEFORE::SWAPINFRESHDATA, ""},
          {"", false, BEFORE::NOTHING, ""}}},
        {"ASmallRequestAsksTheSystemForNoMore",
         {{"abcdef\n", false, BEFORE::NOTHING, "abc", 0, 3},
          {"", false, BEFORE::NOTHING, "def\r\n"}}},
    };
}

bool WRITEALL(int fd, const void* from, size_t count)
{
    return write(fd, from, count) == static_cast<ssize_t>(count);
}

bool READALL(int fd, void* into, size_t count)
{
    auto* at = static_cast<char*>(into);
    while (count > 0) {
        ssize_t got = read(fd, at, count);
        if (got <= 0)
            return false;
        at += got;
        count -= static_cast<size_t>(got);
    }
    return true;
}

// The child: one read request per step, each result sent back as its
// count (or negated code) followed by the bytes.
[[noreturn]] void RUNREQUESTS(const std::vector<ADAPTERSTEP>& steps, int feed, int report)
{
    alarm(5); // a request that waits when it should not ends the child
    dup2(feed, 0);
    close(feed);
    for (const ADAPTERSTEP& step : steps) {
        if (step.CHILDFIRST == BEFORE::CLOSESTDIN)
            close(0);
        if (step.CHILDFIRST == BEFORE::SWAPINFRESHDATA) {
            int fresh[2];
            if (pipe(fresh) != 0 || !WRITEALL(fresh[1], "more\n", 5))
                _exit(2);
            close(fresh[1]);
            dup2(fresh[0], 0);
            close(fresh[0]);
        }
        uint8_t into[129];
        into[step.MAX] = 0xEE;
        int32_t result = READREQUEST(0, into, step.MAX);
        if (into[step.MAX] != 0xEE)
            _exit(4); // written past the request's room
        if (!WRITEALL(report, &result, sizeof result) ||
            (result > 0 && !WRITEALL(report, into, static_cast<size_t>(result))))
            _exit(3);
    }
    // As a program ends: in a coverage build the platform's exit writes
    // the counts of the child's requests first.
    PLATFORMINUSE->EXIT(0);
    _exit(0);
}

class ADAPTER : public ::testing::TestWithParam<ADAPTERCASE> {};

TEST_P(ADAPTER, OnARealPipe)
{
    const std::vector<ADAPTERSTEP>& steps = GetParam().STEPS;
    int feed[2], report[2];
    ASSERT_EQ(pipe(feed), 0);
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(feed[1]);
        close(report[0]);
        RUNREQUESTS(steps, feed[0], report[1]);
    }
    close(feed[0]);
    close(report[1]);

    int feeding = feed[1];
    for (size_t i = 0; i < steps.size(); ++i) {
        const ADAPTERSTEP& step = steps[i];
        // Each feed goes in only after the previous request has returned, so
        // one request sees exactly one feed.
        if (!step.FEED.empty()) {
            ASSERT_TRUE(WRITEALL(feeding, step.FEED.data(), step.FEED.size()));
        }
        if (step.ENDFEED) {
            close(feeding);
            feeding = -1;
        }
        int32_t result = 0;
        ASSERT_TRUE(READALL(report[0], &result, sizeof result)) << "no answer to request " << i;
        std::string delivered(result > 0 ? static_cast<size_t>(result) : 0, '\0');
        ASSERT_TRUE(READALL(report[0], delivered.data(), delivered.size()));
        EXPECT_LE(result, 128) << "request " << i;
        if (step.FAILURE != 0)
            EXPECT_EQ(result, -step.FAILURE) << "request " << i;
        else
            EXPECT_EQ(delivered, step.EXPECTED) << "request " << i;
    }
    if (feeding >= 0)
        close(feeding);
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
}

INSTANTIATE_TEST_SUITE_P(POSIXREAD, ADAPTER, ::testing::ValuesIn(ADAPTERCASES()), CASENAME());

} // namespace
