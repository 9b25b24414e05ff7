/*
 * Exercises the static TimeManager against a manual clock that starts at 10:00 UTC on 1 March
 * 2026. A server time request passes the reachability check and the signed-in check before it
 * reaches the server time source. When either check says no, the device clock answers at once;
 * otherwise the task waits for the reply. The hooks and the last validated time are shared static
 * state, so the fixture resets them around each test. Tests that send a reply drain the
 * main-thread queue before they look at the outcome.
 */
#include "game/common/time_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/main_thread_queue.h"
#include "platform/runtime/runtime.h"
#include "platform/services/network_reachability.h"
#include "platform/services/services.h"

using Architecture::Core::TimeManager;
using Platform::UtcTime;
using namespace std::chrono;

namespace {

class TimeManagerTest : public ::testing::Test {
protected:
    // The resets come first so that no hook or validated time from an earlier test is left when
    // the manual clock takes over.
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        TimeManager::ResetForTests();
        clock.Install();
    }
    // The source installed by Online captures this fixture, so the static hooks are dropped here
    // while the fixture still exists. The clock member likewise dies only after this method.
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        TimeManager::ResetForTests();
        Platform::Clock::Reset();
    }
    Platform::ManualClock clock{Platform::MakeUtc(2026, 3, 1, 10, 0, 0)};
    int calls = 0;
    std::string askedFor;

    // Installs all three hooks, so a test that needs a different reachability check must set it
    // after this call. The copy of reply held by the source shares its state with the caller's
    // copy: completing the caller's copy later ends the task handed out here.
    void Online(bool signedIn, Platform::TaskCompletionSource<Platform::Json> reply) {
        TimeManager::SetReachabilityCheck([] { return true; });
        TimeManager::SetSignedInCheck([signedIn] { return signedIn; });
        TimeManager::SetServerTimeSource([this, reply](const std::string& name) {
            ++calls;
            askedFor = name;
            return reply.GetTask();
        });
    }
};

}  // namespace

// With an offset of nine hours a zone-dependent reading would be 19:00, not 10:00.
TEST_F(TimeManagerTest, LocalTimeIsUtcWhateverTheTimeZone) {
    Platform::Clock::SetLocalOffset(hours(9));
    EXPECT_EQ(TimeManager::LocalTime(), Platform::MakeUtc(2026, 3, 1, 10, 0, 0));
    clock.Advance(minutes(90));
    EXPECT_EQ(TimeManager::LocalTime(), Platform::MakeUtc(2026, 3, 1, 11, 30, 0));
}

// The first read stores the clock's time and later reads return that value, even 30 hours on.
// After a reset the next read stores anew, here 16:00 on 2 March.
TEST_F(TimeManagerTest, LastValidatedServerTimeIsFixedAtTheFirstUse) {
    const UtcTime first = TimeManager::LastValidatedServerTime();
    EXPECT_EQ(first, Platform::MakeUtc(2026, 3, 1, 10, 0, 0));
    clock.Advance(hours(30));
    EXPECT_EQ(TimeManager::LastValidatedServerTime(), first);
    EXPECT_EQ(TimeManager::LocalTime(), first + hours(30));
    TimeManager::ResetForTests();
    EXPECT_EQ(TimeManager::LastValidatedServerTime(), first + hours(30));
}

TEST_F(TimeManagerTest, WithoutAServerTheDeviceTimeAnswersAtOnce) {
    struct Case {
        const char* Name;
        bool Reachable, SignedIn;
    };
    for (const Case& c : {Case{"offline", false, true}, Case{"signed out", true, false}}) {
        SCOPED_TRACE(c.Name);
        TimeManager::ResetForTests();
        // Stores the validated time before the clock moves. Without this read the first use would
        // fall after the advance, and the check for a one hour gap would fail.
        TimeManager::LastValidatedServerTime();
        clock.Advance(hours(1));
        Online(c.SignedIn, {});
        TimeManager::SetReachabilityCheck([r = c.Reachable] { return r; });
        auto task = TimeManager::GetServerTime();
        ASSERT_TRUE(task.IsCompleted());
        // The task's result is itself a completion source, so the time is two levels down and both
        // levels must be complete.
        auto source = task.Result();
        ASSERT_TRUE(source.GetTask().IsCompleted());
        EXPECT_EQ(source.GetTask().Result(), clock.Now());
        EXPECT_EQ(TimeManager::LastValidatedServerTime(), clock.Now() - hours(1));
        // The counter is not cleared between the cases, so zero here covers the passes so far too.
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(TimeManagerTest, SignedInAsksGetTimeAndStoresTheAnswer) {
    Platform::TaskCompletionSource<Platform::Json> reply;
    Online(true, reply);
    const UtcTime before = TimeManager::LastValidatedServerTime();
    auto task = TimeManager::GetServerTime();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(askedFor, "GetTime");
    EXPECT_FALSE(task.IsCompleted());
    // A pending request leaves the stored time as it was; only the reply may change it.
    EXPECT_EQ(TimeManager::LastValidatedServerTime(), before);

    const UtcTime server = Platform::MakeUtc(2026, 3, 2, 8, 15, 30);
    reply.SetResult(Platform::Json{{"time", Platform::Clock::ToUnixMilliseconds(server)}});
    Platform::MainThreadQueue::Drain();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().GetTask().Result(), server);
    EXPECT_EQ(TimeManager::LastValidatedServerTime(), server);
}

// A null check makes TimeManager ask the platform's network service. The reply is never completed,
// so a request that reaches the source stays pending, while the device time completes the task
// when the network is down.
TEST_F(TimeManagerTest, WithoutAReachabilityCheckTheDevicesNetworkDecides) {
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "network up" : "network down");
        TimeManager::ResetForTests();
        calls = 0;
        Online(true, {});
        TimeManager::SetReachabilityCheck(nullptr);
        Platform::Services::Network().SetReachable(reachable);
        auto task = TimeManager::GetServerTime();
        EXPECT_EQ(calls, reachable ? 1 : 0);
        EXPECT_EQ(task.IsCompleted(), !reachable);
    }
    // The loop ends with the network down, so it is switched back on.
    Platform::Services::Network().SetReachable(true);
}

// A failed call and an unusable reply end alike: the task completes as faulted and the validated
// time stays. Completion matters as much as the fault, since a caller would otherwise wait
// forever.
TEST_F(TimeManagerTest, ACloudErrorEndsTheAwaitableAndChangesNothing) {
    struct Case {
        const char* Name;
        bool Fail;
        Platform::Json Reply;
    };
    const std::vector<Case> cases = {
        {"the call fails", true, nullptr},
        {"the reply has no time", false, Platform::Json{{"when", 5}}},
        {"the time is not a number", false, Platform::Json{{"time", "soon"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Platform::TaskCompletionSource<Platform::Json> reply;
        Online(true, reply);
        const UtcTime before = TimeManager::LastValidatedServerTime();
        auto task = TimeManager::GetServerTime();
        if (c.Fail) reply.SetException(std::make_exception_ptr(std::runtime_error("no network")));
        else reply.SetResult(c.Reply);
        Platform::MainThreadQueue::Drain();
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_EQ(TimeManager::LastValidatedServerTime(), before);
    }
}

TEST_F(TimeManagerTest, TimeResponseReadsUnixMilliseconds) {
    struct Case {
        std::int64_t Time;
        UtcTime Expected;
    };
    // Covers the epoch itself, a value whose last three digits must survive as 123 milliseconds,
    // and a negative value one second before 1970.
    for (const auto& c : {Case{0, Platform::MakeUtc(1970, 1, 1)},
                          Case{1700000000123, Platform::MakeUtc(2023, 11, 14, 22, 13, 20) + milliseconds(123)},
                          Case{-1000, Platform::MakeUtc(1969, 12, 31, 23, 59, 59)}}) {
        SCOPED_TRACE(c.Time);
        EXPECT_EQ((TimeManager::TimeResponse{c.Time}.DateTime()), c.Expected);
        EXPECT_EQ(Platform::Json(TimeManager::TimeResponse{c.Time}).get<TimeManager::TimeResponse>().time, c.Time);
    }
}
