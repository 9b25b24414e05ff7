/*
 * Checks that coroutines started through a static runner share one host object that outlives scene
 * loads, and what happens when that host or a single routine is stopped. The tests start endless
 * counting routines that write into a shared list, step the frames by hand and compare the list
 * with the expected trace. The fixture resets the runtime, the static state and the runner around
 * each test, so that no trace or host carries over.
 */
#include "game/common/coroutine_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/dont_destroy_me.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

using Architecture::Core::CoroutineRunner;
using Architecture::Core::CR;

namespace {

std::vector<std::string> steps;

// Writes its first entry before it first suspends and one more each time it is resumed. It never
// finishes by itself, so only a stop or the loss of its host ends it.
Platform::Routine Counting(std::string tag) {
    for (int i = 0;; ++i) {
        steps.push_back(tag + std::to_string(i));
        co_await Platform::NextFrame();
    }
}

class CoroutineRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        CoroutineRunner::ResetForTests();
        steps.clear();
        // Registered after the resets, because the scene manager belongs to the current runtime.
        Scenes().Register("A", [](Platform::Scene&) {});
    }
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        CoroutineRunner::ResetForTests();
    }
    static Platform::SceneManager& Scenes() { return Platform::Runtime::Current().Scenes(); }
    static void Frame() { Platform::Runtime::Current().StepFrame(1.0f / 60); }
};

}  // namespace

TEST_F(CoroutineRunnerTest, RunsTheFirstStepAtOnceOnAPersistentHost) {
    auto handle = CoroutineRunner::RunCoroutine(Counting("a"));
    EXPECT_EQ(steps, (std::vector<std::string>{"a0"}));
    Platform::GameObject* host = CoroutineRunner::Host();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->Name, "CoroutineRunner");
    EXPECT_NE(host->GetComponent<CR>(), nullptr);
    EXPECT_EQ(host->GetScene(), &Scenes().PersistentScene());

    // Scene objects normally go with their scene. The trace going on to a1 and a2 shows that the
    // host did not.
    Scenes().LoadScene("A");
    Frame();
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"a0", "a1", "a2"}));
    EXPECT_TRUE(handle.IsRunning());
    // One host for every routine.
    CoroutineRunner::RunCoroutine(Counting("b"));
    EXPECT_EQ(CoroutineRunner::Host(), host);
}

TEST_F(CoroutineRunnerTest, DestroyingTheHostStopsItsRoutinesAndTheNextRunMakesANewHost) {
    auto handle = CoroutineRunner::RunCoroutine(Counting("a"));
    // No frame runs between the start and this call, so a0 is all that the first routine adds to
    // the final trace.
    Platform::Destroy(CoroutineRunner::Host());
    Frame();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(CoroutineRunner::Host(), nullptr);

    auto again = CoroutineRunner::RunCoroutine(Counting("b"));
    ASSERT_NE(CoroutineRunner::Host(), nullptr);
    EXPECT_TRUE(CoroutineRunner::Host()->IsAlive());
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"a0", "b0", "b1"}));
}

TEST_F(CoroutineRunnerTest, StopCoroutine) {
    {
        Platform::LogCapture capture;
        // An empty handle is logged as an error, and this path must not create a host as a side
        // effect.
        CoroutineRunner::StopCoroutine({});
        EXPECT_EQ(capture.Lines(),
                  (std::vector<std::string>{"Coroutine Runner : There is no active coroutine object."}));
        EXPECT_EQ(capture.Entries()[0].Level, Platform::LogLevel::Error);
        EXPECT_EQ(CoroutineRunner::Host(), nullptr);
    }
    auto a = CoroutineRunner::RunCoroutine(Counting("a"));
    auto b = CoroutineRunner::RunCoroutine(Counting("b"));
    CoroutineRunner::StopCoroutine(a);
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"a0", "b0", "b1"}));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
}

TEST_F(CoroutineRunnerTest, DelayedInvokationCallsWhateverIsPendingWhenEachWaitEnds) {
    std::vector<std::pair<std::string, double>> calls;
    auto& runtime = Platform::Runtime::Current();
    // Two waits, one pending callback: the second call replaces the callback but leaves the first
    // wait running. The waits end at 5 and 6 seconds, so nothing has run at 4.9, and by 7.1
    // "second" has run twice.
    CoroutineRunner::DelayedInvokation([&] { calls.emplace_back("first", runtime.Time()); }, 5);
    runtime.StepSeconds(1);
    CoroutineRunner::DelayedInvokation([&] { calls.emplace_back("second", runtime.Time()); }, 5);
    runtime.StepSeconds(3.9);
    EXPECT_TRUE(calls.empty());
    runtime.StepSeconds(2.2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "second");
    EXPECT_EQ(calls[1].first, "second");
    // A wait can only end on a frame, so the time may be off by one frame of 1/60 second.
    EXPECT_NEAR(calls[0].second, 5.0, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(calls[1].second, 6.0, 1.0 / 60 + 1e-6);
}

TEST_F(CoroutineRunnerTest, DontDestroyMeKeepsItsObjectAcrossScenes) {
    Platform::GameObject* kept = nullptr;
    Platform::GameObject* dropped = nullptr;
    Scenes().Register("B", [&](Platform::Scene&) {
        kept = Platform::GameObject::Create("kept");
        kept->AddComponent<Architecture::Core::DontDestroyMe>();
        dropped = Platform::GameObject::Create("dropped");
    });
    Scenes().LoadScene("B");
    Scenes().LoadScene("A");
    Frame();
    EXPECT_TRUE(kept->IsAlive());
    EXPECT_EQ(Scenes().FindByName("kept"), kept);
    // Looked up by name instead of through the pointer, since the object may be gone with its
    // scene.
    EXPECT_EQ(Scenes().FindByName("dropped"), nullptr);
}
