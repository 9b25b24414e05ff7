/*
 * Pins down the contract of the signals: who is called, in which order, and what happens when
 * listeners come, go, fail or die. Listeners append to the fixture's shared list of calls, so each
 * expected list is a full trace of the dispatches. Some tests use a local signal, others the
 * shared instance from SignalRegistry, which is why the fixture resets global state before and
 * after each test. Listeners are registered either as a receiver with a member function, removed
 * by naming the same pair, or as a callback whose Subscription token ends it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/challenge_signals.h"
#include "game/architecture/signals/decoration_signals.h"
#include "game/architecture/signals/engine_signals.h"
#include "game/architecture/signals/grid_signals.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

using namespace Architecture::Signals;

namespace {

// A plain receiver that is no component. Its entries read tag:type=total, so a:3=42 means that a
// heard resource type 3 with a total of 42.
struct Counter {
    std::vector<std::string>* Calls = nullptr;
    std::string Tag;
    void OnResource(Inventory::ResourceType type, std::int32_t total) {
        Calls->push_back(Tag + ":" + std::to_string(static_cast<int>(type)) + "=" + std::to_string(total));
    }
    // Has the same signature as OnResource, so a removal that compared only the receiver would
    // wrongly match it.
    void OnOther(Inventory::ResourceType, std::int32_t) { Calls->push_back(Tag + ":other"); }
};

// A scene component listener, like the HUD widgets.
struct HudWidget : Platform::Component {
    std::vector<std::string>* Calls = nullptr;
    std::string Tag;
    void OnHide() { Calls->push_back(Tag); }
};

// Follows the signal while enabled, as the HUD buttons do.
struct ChallengeButton : Platform::Component {
    std::vector<std::string>* Calls = nullptr;
    void OnChanged() { Calls->push_back(GetGameObject()->Name); }
    void OnEnable() override {
        // Add and remove must name the same receiver and member function, since that pair is what
        // identifies the registration. Enabling again adds it anew, at the end of the order.
        SignalRegistry::Get<OnChallengesChanged>().AddListener(this, &ChallengeButton::OnChanged);
    }
    void OnDisable() override {
        SignalRegistry::Get<OnChallengesChanged>().RemoveListener(this, &ChallengeButton::OnChanged);
    }
};

class SignalTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
    }
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
    }
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(SignalTest, RegistryHandsOutOneInstancePerTypeUntilReset) {
    auto& a = SignalRegistry::Get<OnResourceChanged>();
    EXPECT_EQ(&a, &SignalRegistry::Get<OnResourceChanged>());
    // The two signals have unrelated types, so their addresses can only be compared as void
    // pointers.
    EXPECT_NE(static_cast<void*>(&a), static_cast<void*>(&SignalRegistry::Get<OnMailChanged>()));

    Counter c{&calls, "c"};
    a.AddListener(&c, &Counter::OnResource);
    SignalRegistry::Reset();
    // Fetches the signal again instead of using the reference from before the reset. The listener
    // added earlier must not be heard on the new one.
    SignalRegistry::Get<OnResourceChanged>().Dispatch(Inventory::ResourceType::Currency, 5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SignalTest, DispatchCallsInAdditionOrderWithTheSamePayloadAndDoubleAddsTwice) {
    auto& signal = SignalRegistry::Get<OnResourceChanged>();
    Counter a{&calls, "a"}, b{&calls, "b"};
    signal.AddListener(&a, &Counter::OnResource);
    signal.AddListener(&b, &Counter::OnResource);
    signal.AddListener(&a, &Counter::OnResource);
    // The token is kept in a variable because a discarded one would remove the lambda before the
    // dispatch.
    auto token = signal.AddListener(
        [this](Inventory::ResourceType, std::int32_t total) { calls.push_back("lambda=" + std::to_string(total)); });
    signal.Dispatch(Inventory::ResourceType::PremiumCurrency, 42);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:3=42", "b:3=42", "a:3=42", "lambda=42"}));
}

TEST_F(SignalTest, RemovalByReceiverAndOperation) {
    // RemoveWho lists the removals to carry out in order, each coded by the numbers below.
    // Expected is what one dispatch of Currency, 7 then leaves in the trace, starting from the
    // registrations a, b, a.
    struct Case {
        const char* Name;
        std::vector<int> RemoveWho;  // 0: a.OnResource, 1: b.OnResource, 2: a.OnOther (never added)
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"nothing removed", {}, {"a:1=7", "b:1=7", "a:1=7"}},
        {"one of two equal registrations goes, the first", {0}, {"b:1=7", "a:1=7"}},
        {"both equal registrations", {0, 0}, {"b:1=7"}},
        {"other receiver, same operation", {1}, {"a:1=7", "a:1=7"}},
        {"same receiver, other operation is not registered", {2}, {"a:1=7", "b:1=7", "a:1=7"}},
        {"removing more than was added does nothing more", {1, 1, 1}, {"a:1=7", "a:1=7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new signal for each row keeps the registrations of one row out of the next.
        OnResourceChanged signal;
        calls.clear();
        Counter a{&calls, "a"}, b{&calls, "b"};
        signal.AddListener(&a, &Counter::OnResource);
        signal.AddListener(&b, &Counter::OnResource);
        signal.AddListener(&a, &Counter::OnResource);
        // Each entry takes away at most one registration. With {0, 0} the first pass leaves b, a
        // and the second leaves b; with {1, 1, 1} the second and third passes find nothing and
        // have no effect.
        for (int who : c.RemoveWho) {
            if (who == 0) signal.RemoveListener(&a, &Counter::OnResource);
            if (who == 1) signal.RemoveListener(&b, &Counter::OnResource);
            if (who == 2) signal.RemoveListener(&a, &Counter::OnOther);
        }
        signal.Dispatch(Inventory::ResourceType::Currency, 7);
        EXPECT_EQ(calls, c.Expected);
    }
}

TEST_F(SignalTest, SubscriptionTokenRemovesItsListenerOnResetOrDestruction) {
    HideHud signal;
    auto first = signal.AddListener([this] { calls.push_back("first"); });
    {
        auto scoped = signal.AddListener([this] { calls.push_back("scoped"); });
        signal.Dispatch();
    }
    // The scoped token went with its block, so this dispatch reaches only the first listener, and
    // the one after the Release reaches nobody. Three dispatches thus give first, scoped, first.
    signal.Dispatch();
    first.Release();
    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "scoped", "first"}));
    EXPECT_EQ(signal.ListenerCount(), 0u);

    // A token that outlives its signal does nothing when it goes.
    auto orphan = std::make_unique<ShowHud>();
    auto token = orphan->AddListener([] {});
    // Destroys the signal while the token is still held, so the Release below has no signal left
    // to act on.
    orphan.reset();
    token.Release();
    EXPECT_FALSE(token.IsActive());
}

TEST_F(SignalTest, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    OnChallengesChanged signal;
    Platform::GameObject* object = Platform::GameObject::Create("hud");
    auto* removed = object->AddComponent<HudWidget>();
    removed->Calls = &calls;
    removed->Tag = "removed";
    // Lives outside the listener so that the token, and with it the late listener, survives the
    // end of the callback.
    std::vector<Subscription> added;
    auto adder = signal.AddListener([&] {
        calls.push_back("adder");
        // The check keeps the second dispatch from adding another late listener. The one added
        // here is not called in the running dispatch, only in the next.
        if (added.empty()) added.push_back(signal.AddListener([&] { calls.push_back("late"); }));
        // Removal works at once: this receiver comes later in the running dispatch and is skipped.
        // In the second dispatch the pair is no longer registered, so the call does nothing.
        signal.RemoveListener(removed, &HudWidget::OnHide);
    });
    signal.AddListener(removed, &HudWidget::OnHide);

    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    calls.clear();
    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "late"}));
}

TEST_F(SignalTest, NestedDispatchCompletesBeforeTheOuterContinues) {
    auto& outer = SignalRegistry::Get<OnBoostAdded>();
    auto& inner = SignalRegistry::Get<OnChallengesChanged>();
    auto t1 = outer.AddListener([&](const std::shared_ptr<World::Boost>&) {
        calls.push_back("outer1");
        SignalRegistry::Get<OnChallengesChanged>().Dispatch();
        calls.push_back("outer1 done");
    });
    auto t2 = outer.AddListener([&](const std::shared_ptr<World::Boost>&) { calls.push_back("outer2"); });
    auto t3 = inner.AddListener([&] { calls.push_back("inner"); });
    // A null boost is enough here, as neither listener looks at the payload.
    outer.Dispatch(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner", "outer1 done", "outer2"}));
}

// The first listener releases the second and dispatches the same signal again from inside the
// dispatch. The inner walk gives first1, third; the outer walk then resumes, must also skip the
// released listener, and gives the last third.
TEST_F(SignalTest, ARemovalDuringNestedWalksOfOneSignalHoldsForEveryWalkAndAnErrorEndsThemCleanly) {
    OnChallengesChanged signal;
    int depth = 0;
    Subscription second;
    auto first = signal.AddListener([&] {
        calls.push_back("first" + std::to_string(depth));
        // Stops the recursion: only the very first call, at depth 0, goes on to release and
        // dispatch. The counter rises on every call, so it also numbers the entries.
        if (depth++ > 0) return;
        second.Release();
        signal.Dispatch();
    });
    second = signal.AddListener([&] { calls.push_back("second"); });
    auto third = signal.AddListener([&] { calls.push_back("third"); });
    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"first0", "first1", "third", "third"}));
    EXPECT_EQ(signal.ListenerCount(), 2u);

    auto failing = signal.AddListener([] { throw std::runtime_error("boom"); });
    // This dispatch logs first2 and third before the throw, which raises depth to 3. The later
    // dispatch therefore starts with first3.
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    failing.Release();
    // The count shows that a dispatch ended by an exception still lets a removal take effect
    // afterwards, with first and third left.
    EXPECT_EQ(signal.ListenerCount(), 2u);
    calls.clear();
    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"first3", "third"}));
}

TEST_F(SignalTest, ListenerErrorStopsTheRestAndReachesTheRaiser) {
    SendChallengeStatistic signal;
    auto t1 =
        signal.AddListener([&](World::TrackedGameStat s) { calls.push_back(std::to_string(static_cast<int>(s))); });
    auto t2 = signal.AddListener([](World::TrackedGameStat) { throw std::runtime_error("boom"); });
    auto t3 = signal.AddListener([&](World::TrackedGameStat) { calls.push_back("after"); });
    EXPECT_THROW(signal.Dispatch(World::TrackedGameStat::PotionsSold), std::runtime_error);
    // Only the listener ahead of the throwing one has run; 21 is the numeric value of PotionsSold.
    // The entry after is missing because the exception leaves the dispatch at once.
    EXPECT_EQ(calls, (std::vector<std::string>{"21"}));
}

TEST_F(SignalTest, SceneObjectsReceiveInEnableOrderAndADestroyedOneIsNeverCalled) {
    auto& signal = SignalRegistry::Get<HideHud>();
    auto* first = Platform::GameObject::Create("first")->AddComponent<HudWidget>();
    auto* second = Platform::GameObject::Create("second")->AddComponent<HudWidget>();
    first->Calls = second->Calls = &calls;
    first->Tag = "first";
    second->Tag = "second";
    // Registered in the opposite order to their creation, which shows that the order of adding
    // decides, not the age of the objects.
    signal.AddListener(second, &HudWidget::OnHide);
    signal.AddListener(first, &HudWidget::OnHide);
    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));

    // Never removed, as a listener added on creation: the dead receiver is skipped, even after its memory is
    // freed.
    Platform::Destroy(second->GetGameObject());
    // Stepping a frame completes the destruction, so the next dispatch meets a receiver whose
    // memory is gone.
    Platform::Runtime::Current().StepFrame(1.0f / 60);
    calls.clear();
    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

// Holds its subscription as a member, so the token goes only when the component's memory does.
struct Tray : Platform::Component {
    std::vector<std::string>* Calls = nullptr;
    Subscription Listening;
    void Awake() override {
        // Passing the component as owner ties the callback to its life. The token alone would not
        // do, since it stays active until the memory is freed. Calls is read when the callback
        // runs, so it may be set after Awake but must be set before a dispatch.
        Listening = SignalRegistry::Get<HideHud>().AddListener(*this, [this] { Calls->push_back("tray"); });
    }
};

TEST_F(SignalTest, APlainCallbackOfADestroyedOwnerIsSkippedAtOnce) {
    auto* object = Platform::GameObject::Create("tray");
    auto* tray = object->AddComponent<Tray>();
    tray->Calls = &calls;
    auto& signal = SignalRegistry::Get<HideHud>();
    signal.Dispatch();
    Platform::Destroy(object);
    signal.Dispatch();  // same frame: the owner reads as gone, its memory is still there
    EXPECT_EQ(calls, (std::vector<std::string>{"tray"}));
    Platform::Runtime::Current().StepFrame(1.0f / 60);
    // Once the frame has freed the component, its token is gone too and the registration with it.
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST_F(SignalTest, SignalsNobodyHearsDoNothing) {
    SignalRegistry::Get<OnSceneLoaded>().Dispatch(nullptr);
    SignalRegistry::Get<EngineIntitialised>().Dispatch();
    SignalRegistry::Get<SendChallengeStatisticList>().Dispatch({World::TrackedGameStat::SoldEther});
    SignalRegistry::Get<SpawnXpBoost>().Dispatch(Platform::Vector3{1, 2, 3}, 10);
    SignalRegistry::Get<SelectEditCategory>().Dispatch(Definitions::DecorationLayer::Rug);
    EXPECT_EQ(SignalRegistry::Get<OnRecipesChanged>().ListenerCount(), 0u);
}

TEST_F(SignalTest, ListenersWhileEnabledHearInEnableOrder) {
    auto make = [&](const char* name) {
        auto* object = Platform::GameObject::Create(name);
        // The button subscribes on enable, before Calls is set here. That works because OnChanged
        // reads the pointer only when a dispatch comes.
        object->AddComponent<ChallengeButton>()->Calls = &calls;
        return object;
    };
    auto* first = make("first");
    make("second");
    auto& signal = SignalRegistry::Get<OnChallengesChanged>();
    signal.Dispatch();
    first->SetActive(false);
    signal.Dispatch();
    first->SetActive(true);
    signal.Dispatch();
    // The dispatches give first, second, then second alone, then second, first. Disabling took the
    // first button out, and enabling it again put it behind the second.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second", "second", "first"}));
    EXPECT_EQ(signal.ListenerCount(), 2u);
}
