/*
 * Steps the object runtime by hand and compares what happened with exact ordered lists: component
 * callbacks, scene changes, coroutine steps and task results. Recorders and coroutines append
 * strings to vectors owned by the fixture, so both the order and the absence of a call show up in
 * one comparison. Time moves only through StepFrame and StepSeconds, and task continuations arrive
 * through the main thread queue, which some tests drain themselves. The fixture resets the shared
 * runtime around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/runtime/runtime.h"

using namespace Platform;

namespace {

struct Recorder : Component {
    std::vector<std::string>* Calls = nullptr;
    std::string Tag;
    void Record(const std::string& what) {
        // Calls is null while AddComponent runs. On an active object outside a scene load, Awake
        // and OnEnable come during that call and are dropped here.
        if (Calls) Calls->push_back(Tag + ":" + what);
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
};

// The list and tag are set only after AddComponent returns. To see Awake and OnEnable, add the
// recorder under an inactive parent, or in a scene's builder. The list is not owned and must
// outlive the component.
Recorder* AddRecorder(GameObject* o, std::vector<std::string>& calls, std::string tag) {
    auto* r = o->AddComponent<Recorder>();
    r->Calls = &calls;
    r->Tag = std::move(tag);
    return r;
}

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Reset(); }
    // TearDown runs while the fixture's vectors still exist, so a callback fired by the reset has
    // a live list to write to.
    void TearDown() override { Runtime::Reset(); }
    Runtime& rt() { return Runtime::Current(); }
    std::vector<std::string> calls;
    std::vector<std::string> log, log2;
};

}  // namespace

TEST_F(RuntimeTest, SceneLoadBuildsEverythingBeforeCallbacksThenStartsOnFirstFrame) {
    rt().Scenes().Register("Main", [&](Scene&) {
        auto* a = GameObject::Create("A");
        calls.push_back("built A");
        // Callbacks wait until the whole builder has returned, so a Tag and Calls set after
        // AddComponent are still in time for Awake.
        auto* ra = a->AddComponent<Recorder>();
        ra->Tag = "A";
        ra->Calls = &calls;
        auto* b = GameObject::Create("B", a);
        calls.push_back("built B");
        auto* rb = b->AddComponent<Recorder>();
        rb->Tag = "B";
        rb->Calls = &calls;
    });
    rt().Scenes().LoadScene("Main");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"built A", "built B", "A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}));
    calls.clear();
    // Each phase covers all objects before the next begins: both Starts, then both Updates, then
    // both LateUpdates, with the parent first in each.
    rt().StepFrame(1.0f / 60);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"A:Start", "B:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
}

TEST_F(RuntimeTest, ActiveInHierarchyFollowsParentsAndCallbacksFollowActivation) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent);
    // The parent goes inactive before the recorder is added, so Awake is held back until the
    // parent is switched on and the recorder has its list by then.
    parent->SetActive(false);
    AddRecorder(child, calls, "C");
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"C:Awake", "C:OnEnable"}));
    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"C:OnDisable"}));
    // The flag says whether inactive objects count. The child is still active in itself, but its
    // parent's state makes it inactive in the hierarchy.
    EXPECT_EQ(parent->GetComponentInChildren<Recorder>(false), nullptr);
    EXPECT_NE(parent->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(RuntimeTest, DestroyReadsGoneAtOnceAndRunsCallbacksAtEndOfFrame) {
    auto* o = GameObject::Create("O");
    auto* r = AddRecorder(o, calls, "O");
    Ref<Recorder> ref(r);
    // One full frame gets Start and the updates out of the way, so the list cleared next can only
    // collect what Destroy causes.
    rt().StepFrame(0.016f);
    calls.clear();
    Destroy(o);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(calls.empty());
    rt().StepFrame(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"O:OnDisable", "O:OnDestroy"}));
    EXPECT_EQ(rt().Scenes().FindByName("O"), nullptr);
}

namespace {

// In its first update makes one object it destroys at once and one it keeps.
struct Spawner : Component {
    std::vector<std::string>* Calls = nullptr;
    bool Spawned = false;
    void Update() override {
        // exchange returns the old value: false on the first update, which goes on, and true on
        // later ones, which leave at once.
        if (std::exchange(Spawned, true)) return;
        auto* brief = GameObject::Create("Brief");
        AddRecorder(brief, *Calls, "Brief");
        // The object goes at the end of this same frame, while its recorder is still waiting for
        // Start. The runtime must drop it from the waiting components without calling it.
        Destroy(brief);
        AddRecorder(GameObject::Create("Kept"), *Calls, "Kept");
    }
};

}  // namespace

TEST_F(RuntimeTest, AComponentFreedBeforeItsStartIsSkippedAndTheOthersStartNextFrame) {
    GameObject::Create("Spawner")->AddComponent<Spawner>()->Calls = &calls;
    rt().StepFrame(0.016f);
    // Their awakening came before the recorders were handed the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"Brief:OnDisable", "Brief:OnDestroy"}));
    calls.clear();
    rt().StepFrame(0.016f);
    rt().StepFrame(0.016f);
    // The second frame gives Start, Update and LateUpdate, the third only Update and LateUpdate:
    // five entries, none from Brief.
    EXPECT_EQ(calls, (std::vector<std::string>{"Kept:Start", "Kept:Update", "Kept:LateUpdate", "Kept:Update",
                                               "Kept:LateUpdate"}));
}

TEST_F(RuntimeTest, PersistentObjectsSurviveSceneChanges) {
    rt().Scenes().Register("One", [](Scene&) { GameObject::Create("Temp"); });
    rt().Scenes().Register("Two", [](Scene&) { GameObject::Create("Other"); });
    rt().Scenes().LoadScene("One");
    auto* keep = GameObject::Create("Keep");
    // Keep was created while One was the loaded scene, so without this mark it would belong with
    // Temp, which the next load removes.
    rt().Scenes().MarkPersistent(keep);
    rt().Scenes().LoadScene("Two");
    rt().StepFrame(0.016f);
    EXPECT_NE(rt().Scenes().FindByName("Keep"), nullptr);
    EXPECT_EQ(rt().Scenes().FindByName("Temp"), nullptr);
    EXPECT_NE(rt().Scenes().FindByName("Other"), nullptr);
    EXPECT_EQ(rt().Scenes().LoadScene("Missing"), nullptr);
}

namespace {

struct Host : Component {};

// The coroutine stores only a reference to the list, so the list must outlive the routine. The
// same holds for Child and Parent.
Routine Counting(std::vector<std::string>& log) {
    log.push_back("first");
    co_await NextFrame();
    log.push_back("next");
    co_await WaitForSeconds(0.5);
    log.push_back("after half second");
    co_await EndOfFrame();
    log.push_back("end of frame");
}

Routine Child(std::vector<std::string>& log) {
    co_await WaitForSeconds(0.1);
    log.push_back("child done");
}

Routine Parent(std::vector<std::string>& log) {
    co_await Child(log);
    log.push_back("parent resumed");
}

}  // namespace

TEST_F(RuntimeTest, RoutineStepsInlineThenFollowsItsWaits) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    // The body runs up to its first co_await inside StartCoroutine, so "first" is there before any
    // frame.
    auto handle = host->StartCoroutine(Counting(log));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    rt().StepFrame(0.1f);
    EXPECT_EQ(log.back(), "next");
    // The half-second wait starts in the frame that reaches 0.1 s and is due at 0.6 s. These four
    // frames reach only 0.5 s; the one after them ends the wait, and the end-of-frame step follows
    // within that same frame.
    for (int i = 0; i < 4; ++i) rt().StepFrame(0.1f);
    EXPECT_EQ(log.size(), 2u);
    rt().StepFrame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "next", "after half second", "end of frame"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RuntimeTest, RoutineWaitsForAnotherAndEndsWithItsOwner) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    host->StartCoroutine(Parent(log));
    rt().StepSeconds(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"child done", "parent resumed"}));

    auto handle = host->StartCoroutine(Counting(log2));
    // Disabling the owner stops its routine at the first wait, so log2 keeps its single entry even
    // after a full second.
    host->SetEnabled(false);
    EXPECT_FALSE(handle.IsRunning());
    rt().StepSeconds(1.0);
    EXPECT_EQ(log2.size(), 1u);
}

TEST_F(RuntimeTest, RoutineAwaitsTaskCompletedFromTheMainThreadQueue) {
    TaskCompletionSource<int> source;
    int got = 0;
    // The lambda has a name because the coroutine reaches its captures through the lambda object,
    // which must still exist when the routine resumes.
    auto body = [&]() -> Routine { got = co_await source.GetTask(); };
    rt().Routines().Start(body());
    rt().StepFrame(0.016f);
    EXPECT_EQ(got, 0);
    source.SetResult(42);
    rt().StepFrame(0.016f);
    rt().StepFrame(0.016f);
    EXPECT_EQ(got, 42);
}

TEST_F(RuntimeTest, TaskCoroutineChainsAndLogsForgottenErrors) {
    TaskCompletionSource<int> source;
    auto doubled = [&]() -> Task<int> { co_return 2 * co_await source.GetTask(); }();
    EXPECT_FALSE(doubled.IsCompleted());
    source.SetResult(21);
    MainThreadQueue::Drain();
    ASSERT_TRUE(doubled.IsCompleted());
    EXPECT_EQ(doubled.Result(), 42);

    LogCapture capture;
    auto failing = []() -> Task<void> {
        // The co_return is never reached, but it makes the lambda a coroutine. The exception
        // therefore ends up in the returned task instead of being thrown at the caller.
        throw std::runtime_error("boom");
        co_return;
    }();
    failing.Forget("load");
    MainThreadQueue::Drain();
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "load: boom"));
}

TEST_F(RuntimeTest, ATaskThatNeverCompletesIsFreedWithItsLastHandle) {
    std::weak_ptr<int> watch;
    {
        auto marker = std::make_shared<int>(7);
        watch = marker;
        TaskCompletionSource<int> never;
        // The callback owns a copy of marker. If the task and its source kept each other alive,
        // the marker would outlive this block and watch would not expire.
        never.GetTask().OnComplete([marker](const Task<int>&) {});
    }
    EXPECT_TRUE(watch.expired());

    TaskCompletionSource<int> later;
    bool called = false;
    // The task handle is a temporary that is gone after this line, yet the callback must survive
    // until the result is set.
    later.GetTask().OnComplete([&called](const Task<int>& t) { called = t.Result() == 3; });
    later.SetResult(3);
    MainThreadQueue::Drain();
    EXPECT_TRUE(called);
}

namespace {

// The task and the shared pointer are taken by value, so the suspended coroutine owns them; held
// is released only when its frame is destroyed. seen is a reference and must outlive the task.
Task<void> WaitOn(Task<int> answer, std::shared_ptr<int> held, int& seen) {
    seen = co_await answer;
    (void)held;
}

}  // namespace

TEST_F(RuntimeTest, ATaskLeftWaitingIsDestroyedWithTheRuntimeAndALateAnswerResumesNothing) {
    TaskCompletionSource<int> answer;
    std::weak_ptr<int> watch;
    int seen = 0;
    {
        auto held = std::make_shared<int>(1);
        watch = held;
        WaitOn(answer.GetTask(), held, seen).Forget("waiting");
    }
    EXPECT_FALSE(watch.expired()) << "the suspended task keeps what it holds";
    Runtime::Reset();
    EXPECT_TRUE(watch.expired()) << "the reset destroys the suspended task";
    // The waiter no longer exists, so this result must find nothing to resume; seen staying 0
    // shows that the code after the await did not run.
    answer.SetResult(5);
    MainThreadQueue::Drain();
    EXPECT_EQ(seen, 0);

    // A task that does get its answer still runs to its end.
    TaskCompletionSource<int> prompt;
    WaitOn(prompt.GetTask(), nullptr, seen).Forget("answered");
    prompt.SetResult(9);
    MainThreadQueue::Drain();
    EXPECT_EQ(seen, 9);
}
