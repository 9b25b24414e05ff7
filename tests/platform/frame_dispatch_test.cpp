// Per-frame callbacks and routine waits reach exactly the components and routines that are due.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/runtime.h"

using namespace Platform;

namespace {

// Records its tag on each update and can destroy another object from inside that update. Calls has
// no target of its own: it must be set before the first frame, because Update uses it unchecked.
struct Ticker : Component {
    std::vector<std::string>* Calls = nullptr;
    std::string Tag;
    Ref<GameObject> DestroyOnUpdate;
    void Update() override {
        Calls->push_back(Tag);
        // The reference reads as null when nothing was chosen, and also in later frames when the
        // victim is already gone, so the destruction happens once.
        if (GameObject* victim = DestroyOnUpdate.Get()) Platform::Destroy(victim);
    }
};

struct Quiet : Component {};

// Pauses its own update after a given number of calls; resumed from outside.
struct Napper : Ticker {
    int CallsBeforeNap = 1;
    void Update() override {
        Ticker::Update();
        if (--CallsBeforeNap == 0) PauseFrameCallback(FrameCallback::Update);
    }
    void Wake() { ResumeFrameCallback(FrameCallback::Update); }
    void Nap() { PauseFrameCallback(FrameCallback::Update); }
};

// Calls and Tag are filled in straight after the component is added, before a frame can run
// Update.
Ticker* AddTicker(const std::string& tag, std::vector<std::string>& calls) {
    auto* ticker = GameObject::Create(tag)->AddComponent<Ticker>();
    ticker->Calls = &calls;
    ticker->Tag = tag;
    return ticker;
}

// The tag is taken by value so that the suspended coroutine owns its copy. The list is held by
// reference and must outlive the routine.
Routine WaitThenRecord(double seconds, std::string tag, std::vector<std::string>& calls) {
    co_await WaitForSeconds(seconds);
    calls.push_back(tag);
}

class FrameDispatchTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
    // One step is a tenth of a second, so n steps move game time on by n * 0.1 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Runtime::Current().StepFrame(0.1f);
    }
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(FrameDispatchTest, UpdatesFollowEnableDisableAndDestruction) {
    Ticker* a = AddTicker("a", calls);
    Ticker* b = AddTicker("b", calls);
    Ticker* c = AddTicker("c", calls);
    GameObject::Create("quiet")->AddComponent<Quiet>();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));

    calls.clear();
    b->SetEnabled(false);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));

    calls.clear();
    b->SetEnabled(true);
    // Here the whole object is switched off rather than the component, which must silence its
    // updates just as well.
    c->GetGameObject()->SetActive(false);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    // Destroyed by an earlier update in the same frame: reads as gone at once and is not called.
    calls.clear();
    c->GetGameObject()->SetActive(true);
    // a updates before b, so b is already destroyed when its turn would come in the coming frame.
    a->DestroyOnUpdate = Ref<GameObject>(b->GetGameObject());
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));

    calls.clear();
    // A component added after frames have run joins at the end of the update order.
    AddTicker("d", calls);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "d"}));
}

// A scene of many quiet objects must not size the frame lists by every one of them, not even
// before their first frame: only what overrides a callback joins its list.
TEST_F(FrameDispatchTest, OnlyComponentsWithFrameWorkJoinTheFrameLists) {
    struct Counter : Component {
        std::size_t Seen[3] = {};
        void Update() override {
            for (auto callback : {FrameCallback::Update, FrameCallback::LateUpdate, FrameCallback::FixedUpdate})
                Seen[static_cast<int>(callback)] = Runtime::Current().FrameCallbackCount(callback);
        }
    };
    // Called first in the frame, before the quiet ones are ever visited.
    auto* counter = GameObject::Create("counter")->AddComponent<Counter>();
    for (int i = 0; i < 100; ++i) GameObject::Create("quiet")->AddComponent<Quiet>();
    Step();
    EXPECT_EQ(counter->Seen[static_cast<int>(FrameCallback::Update)], 1u);
    EXPECT_EQ(counter->Seen[static_cast<int>(FrameCallback::LateUpdate)], 0u);
    EXPECT_EQ(counter->Seen[static_cast<int>(FrameCallback::FixedUpdate)], 0u);
}

// A loaded workshop starts tens of thousands of components in one frame; the queue gives that room
// back once they have started.
TEST_F(FrameDispatchTest, TheStartQueueGivesBackTheRoomOfABurst) {
    for (int i = 0; i < 20000; ++i) GameObject::Create("quiet")->AddComponent<Quiet>();
    EXPECT_GE(Runtime::Current().StartQueueRoom(), 20000u);
    Step();
    EXPECT_LE(Runtime::Current().StartQueueRoom(), 1024u);
    AddTicker("later", calls);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"later"}));
}

TEST_F(FrameDispatchTest, APausedUpdateStaysOutThroughDisablingUntilResumed) {
    auto* napper = GameObject::Create("n")->AddComponent<Napper>();
    napper->Calls = &calls;
    napper->Tag = "n";
    napper->CallsBeforeNap = 2;
    AddTicker("t", calls);
    Step(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"n", "t", "n", "t", "t", "t"}));

    calls.clear();
    napper->SetEnabled(false);
    napper->SetEnabled(true);
    napper->GetGameObject()->SetActive(false);
    napper->GetGameObject()->SetActive(true);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"t"}));

    calls.clear();
    napper->Wake();
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"t", "n", "t", "n"}));

    // Woken while disabled it waits for its enabling; paused before its first frame it never runs.
    calls.clear();
    napper->SetEnabled(false);
    napper->Nap();
    napper->Wake();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"t"}));
    napper->SetEnabled(true);
    auto* late = GameObject::Create("late")->AddComponent<Napper>();
    late->Calls = &calls;
    late->Tag = "late";
    late->Nap();
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"t", "n"}));
}

TEST_F(FrameDispatchTest, TimedRoutinesResumeWhenDueAndInStartOrderWithinAFrame) {
    auto* owner = GameObject::Create("owner")->AddComponent<Quiet>();
    // Started first but due last: it is still waiting after the two steps below and takes part in
    // the long frame further down.
    owner->StartCoroutine(WaitThenRecord(0.35, "late", calls));
    owner->StartCoroutine(WaitThenRecord(0.15, "early", calls));
    owner->StartCoroutine(WaitThenRecord(0.05, "first-frame", calls));
    Step();  // t = 0.1
    EXPECT_EQ(calls, (std::vector<std::string>{"first-frame"}));
    Step();  // t = 0.2
    EXPECT_EQ(calls, (std::vector<std::string>{"first-frame", "early"}));

    calls.clear();
    // This one is started on the runtime's routines directly, without an owning component, yet
    // shares one start order with the owned ones.
    Runtime::Current().Routines().Start(WaitThenRecord(0.3, "started-first", calls));
    owner->StartCoroutine(WaitThenRecord(0.1, "started-second", calls));
    auto stopped = owner->StartCoroutine(WaitThenRecord(0.1, "stopped", calls));
    stopped.Stop();
    // Time goes from 0.2 to 0.7. By due time "started-second" (0.3) would come before "late"
    // (0.35) and "started-first" (0.5).
    Runtime::Current().StepFrame(0.5f);  // all due in one long frame: start order, not time order
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "started-first", "started-second"}));
    EXPECT_EQ(Runtime::Current().Routines().RunningCount(), 0u);
}

TEST_F(FrameDispatchTest, RoutinesEndWithTheirOwnerOnly) {
    auto* kept = GameObject::Create("kept")->AddComponent<Quiet>();
    auto* dropped = GameObject::Create("dropped")->AddComponent<Quiet>();
    kept->StartCoroutine(WaitThenRecord(0.15, "kept", calls));
    dropped->StartCoroutine(WaitThenRecord(0.15, "dropped", calls));
    dropped->GetGameObject()->SetActive(false);
    // Three frames reach 0.3 s, well past both waits of 0.15 s, so the missing "dropped" entry
    // means its routine ended when its owner was deactivated.
    Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}
