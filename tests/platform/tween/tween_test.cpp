/*
 * Checks the easing and punch curves as plain functions, then plays tweens and sequences on real
 * objects and compares values at chosen moments. Time moves only when a test steps the runtime,
 * usually in frames of an eighth of a second, so eight steps make one second and positions can be
 * worked out by hand. Callbacks append to a shared log, which pins down both whether they fire and
 * in which order. The fixture resets the runtime and static state around each test, so no tween or
 * object passes from one to the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using namespace Platform;

struct EaseCase {
    Ease Kind;
    float T;
    float Expected;
};

TEST(EaseTest, ValuesAtChosenPoints) {
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutSine at 0.25 is (1 - cos(pi / 4)) / 2 =
    // 0.1464466. The back and elastic curves leave the range 0 to 1 on purpose, and InBack mirrors
    // OutBack: 1 - 1.0876975 = -0.0876975.
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBounce, 0.9f, 0.988125f},   {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.Kind, c.T), c.Expected, 1e-5) << static_cast<int>(c.Kind) << " at " << c.T;
    // The ends are compared exactly, without the tolerance used above. A curve that ended near 1
    // would leave a finished tween slightly off its target.
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::InBack, Ease::OutBounce, Ease::OutElastic,
                   Ease::InOutSine}) {
        EXPECT_EQ(EaseValue(e, 0), 0);
        EXPECT_EQ(EaseValue(e, 1), 1);
    }
}

struct PunchCase {
    float T;
    int Vibrato;
    float Elasticity;
    float Expected;
};

TEST(PunchWaveTest, SwingsOutAndBackWithElasticity) {
    // The -1/3 fits a swing that shrinks with the time left: at 0.75 a quarter remains, against
    // three quarters at the first peak, and 0.25 / 0.75 = 1/3. Doubling the vibrato halves the
    // time to the first peak, from 0.25 to 0.125.
    const std::vector<PunchCase> cases = {
        {0.25f, 1, 1, 1},          // first peak reaches the full punch
        {0.5f, 1, 1, 0},           // back through the start
        {0.75f, 1, 1, -1.0f / 3},  // the other side, decayed
        {0.75f, 1, 0, 0},          // no elasticity: never past the start
        {0.75f, 1, 3, -1.0f / 3},  // elasticity is clamped to 1
        {0.125f, 2, 1, 1},         // two swings: the first peak comes sooner
        {0, 5, 1, 0},
        {1, 5, 1, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(Tweens::PunchWave(c.T, c.Vibrato, c.Elasticity), c.Expected, 1e-5) << c.T;
}

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resets come before Create, so the object belongs to the fresh runtime, whose time
        // starts at zero.
        Runtime::Reset();
        StaticResets::ResetAll();
        Object = GameObject::Create("Thing");
        Group = Object->AddComponent<CanvasGroup>();
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so Log still exists while tweens whose
        // callbacks captured this are dropped.
        Runtime::Reset();
        StaticResets::ResetAll();
    }
    // Exact binary steps, so positions land on the marks.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Runtime::Current().StepFrame(0.125f);
    }
    GameObject* Object = nullptr;
    CanvasGroup* Group = nullptr;
    std::vector<std::string> Log;
};

TEST_F(TweenTest, AFadeRunsOnGameTimeWithItsEase) {
    Group->Alpha = 1;
    auto fade = Tweens::Fade(Group, 0, 1);
    fade->SetEase(Ease::Linear).OnComplete([this] { Log.push_back("done"); });
    // Two steps are a quarter of the one-second fade, so linear alpha is 0.75; six more reach the
    // end. The finished tween is then inactive, since it was not told to stay.
    Step(2);
    EXPECT_FLOAT_EQ(Group->Alpha, 0.75f);
    Step(6);
    EXPECT_FLOAT_EQ(Group->Alpha, 0);
    EXPECT_EQ(Log, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(fade->IsActive());

    // The default ease is out-quad.
    auto back = Tweens::Fade(Group, 1, 1);
    Step(4);
    EXPECT_FLOAT_EQ(Group->Alpha, 0.75f);
}

TEST_F(TweenTest, AStartValueIsReadWhenTheTweenFirstPlays) {
    auto* rect = GameObject::Create("Rect")->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({0, 0});
    auto sequence = Tweens::NewSequence();
    // Both moves are built while the rect is at {0, 0}. If the second had read its start at that
    // moment, x would be 75 half way through it instead of staying at 100.
    sequence->Append(Tweens::AnchorPos(rect, {100, 0}, 0.5f)).Append(Tweens::AnchorPos(rect, {100, 50}, 0.5f));
    Step(4);
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{100, 0}));
    Step(2);
    // Half way through the second move, eased out-quad: three quarters of 50 up from where the first ended.
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{100, 37.5f}));
}

TEST_F(TweenTest, SequenceWithIntervalCallbackAndRestartLoops) {
    Group->Alpha = 1;
    auto sequence = Tweens::NewSequence();
    sequence->AppendInterval(0.25f);
    sequence->Append(Tweens::Fade(Group, 0, 0.5f));
    // The logged alpha of 0 shows that the fade is put on its end value before a callback at the
    // same moment runs.
    sequence->AppendCallback([this] { Log.push_back("callback alpha " + std::to_string(Group->Alpha)); });
    sequence->SetLoops(2, LoopType::Restart);
    // Fires at the end of each loop, the last one included, where it comes before OnComplete.
    sequence->OnStepComplete([this] { Log.push_back("loop"); });
    sequence->OnComplete([this] { Log.push_back("complete"); });

    Step(2);  // 0.25: the interval just ended, the fade not begun
    EXPECT_FLOAT_EQ(Group->Alpha, 1);
    Step(4);  // 0.75: end of the first loop
    EXPECT_EQ(Log, (std::vector<std::string>{"callback alpha 0.000000", "loop"}));
    Step(1);  // 0.875: the second loop started over from full alpha, still in its interval
    // Restarting has to rewind the fade's target at once. Otherwise alpha would stay at 0 through
    // the interval, until the fade began again.
    EXPECT_FLOAT_EQ(Group->Alpha, 1);
    Step(5);  // 1.5: the end
    EXPECT_EQ(Log, (std::vector<std::string>{"callback alpha 0.000000", "loop", "callback alpha 0.000000", "loop",
                                             "complete"}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, JoinedAndInsertedTweensShareTheTimeline) {
    auto* rect = GameObject::Create("Rect")->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({0, 0});
    Object->GetTransform().LocalScale = {1, 1, 1};
    Group->Alpha = 0;
    auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::AnchorPos(rect, {80, 0}, 0.5f));
    // Join starts together with the tween appended last, here at 0, and does not move the insert
    // point of the others. The sequence lasts as long as its latest end: the move and the fade
    // both end at 0.5 and the scale at 1, so the duration is 1.
    sequence->Join(Tweens::Scale(Object, 3, 1));
    sequence->Insert(0.25f, Tweens::Fade(Group, 1, 0.25f));
    EXPECT_FLOAT_EQ(sequence->Duration(), 1);
    Step(2);
    // At 0.25 the inserted fade is only just starting, so alpha has not moved yet.
    EXPECT_FLOAT_EQ(Group->Alpha, 0);
    Step(2);
    // Half a second in: the move and the fade are over, the joined scale half done (out-quad: 3/4).
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{80, 0}));
    EXPECT_FLOAT_EQ(Group->Alpha, 1);
    EXPECT_FLOAT_EQ(Object->GetTransform().LocalScale.x, 1 + 2 * 0.75f);
}

TEST_F(TweenTest, YoyoLoopsPlayBackwardsAndPassCallbacksBothWays) {
    Group->Alpha = 1;
    auto sequence = Tweens::NewSequence();
    auto fade = Tweens::Fade(Group, 0, 1);
    fade->SetEase(Ease::Linear);
    sequence->Append(fade);
    // The mark is crossed once each way: at 0.25 going forward, and at 2 - 0.25 = 1.75 on the way
    // back. The times are absolute because the runtime was reset for this test.
    sequence->InsertCallback(0.25f, [this] { Log.push_back("mark " + std::to_string(Runtime::Current().Time())); });
    sequence->SetLoops(2, LoopType::Yoyo);
    Step(4);
    EXPECT_FLOAT_EQ(Group->Alpha, 0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(Group->Alpha, 0.25f);
    Step(4);  // 1.25: going back
    // At 1.25 the playhead is a quarter of the way back, at 0.75 of the fade, so alpha is the same
    // as it was at 0.75.
    EXPECT_FLOAT_EQ(Group->Alpha, 0.25f);
    Step(6);
    EXPECT_FLOAT_EQ(Group->Alpha, 1);
    EXPECT_EQ(Log, (std::vector<std::string>{"mark 0.250000", "mark 1.750000"}));
}

TEST_F(TweenTest, EndlessLoopsKeepGoingUntilKilled) {
    auto spin = Tweens::Rotate(Object, 360, 1);
    spin->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    // Ten steps are 1.25 seconds: one whole turn and a quarter of the next, which is 90 degrees.
    Step(10);
    EXPECT_FLOAT_EQ(Object->GetTransform().LocalRotation, 90);
    EXPECT_EQ(spin->CompletedLoops(), 1);
    // The return value is the number of tweens killed. Killing leaves the rotation where it was
    // and does not jump to the end.
    EXPECT_EQ(Tweens::KillTweensOf(Object), 1);
    Step(2);
    EXPECT_FLOAT_EQ(Object->GetTransform().LocalRotation, 90);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutCallbacks) {
    Group->Alpha = 1;
    auto fade = Tweens::Fade(Group, 0, 1);
    fade->OnComplete([this] { Log.push_back("complete"); }).OnKill([this] { Log.push_back("kill"); });
    GameObject* other = GameObject::Create("Other");
    auto* otherGroup = other->AddComponent<CanvasGroup>();
    auto sequence = Tweens::NewSequence();
    sequence->AppendInterval(0.25f);
    // The sequence has no target of its own, only this nested tween does, yet losing that target
    // must end the whole sequence.
    sequence->Append(Tweens::Fade(otherGroup, 0, 0.5f));
    sequence->AppendCallback([this] { Log.push_back("sequence callback"); });
    sequence->OnComplete([this] { Log.push_back("sequence complete"); });

    Step(2);
    Destroy(Object);
    Destroy(other);
    // A further 1.5 seconds, past the planned end of both the fade and the sequence, so a late
    // callback would have shown up in the log. OnKill stays silent too when the target dies,
    // unlike an explicit Kill.
    Step(12);
    EXPECT_TRUE(Log.empty());
    EXPECT_FALSE(fade->IsActive());
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, ACallbackThatDestroysALaterTargetStopsTheSequenceAtOnce) {
    GameObject* slot = GameObject::Create("Slot");
    float shown = 0;
    auto sequence = Tweens::NewSequence();
    // Captures the pointer by value; the callback runs at time 0, ahead of the tween on the same
    // object.
    sequence->AppendCallback([slot] { Destroy(slot); });
    // At 0.01 seconds this tween would start and finish inside the same 0.125 step as the
    // callback. The target therefore has to be checked again between items within one step; a
    // check once per frame would let shown reach 1.
    auto fade = Tweens::To(
        slot, [&] { return shown; }, [&](float v) { shown = v; }, 1.0f, 0.01f);
    fade->OnComplete([this] { Log.push_back("slot finished"); });
    sequence->Append(fade);
    sequence->OnComplete([this] { Log.push_back("sequence finished"); });
    Step(2);
    EXPECT_TRUE(Log.empty());
    EXPECT_FLOAT_EQ(shown, 0);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, PunchScaleReturnsToTheStartScale) {
    Object->GetTransform().LocalScale = {1, 1, 1};
    // Vibrato 1 peaks a quarter of the way through, and the first of four 1/16-second frames lands
    // exactly there, giving 1 + 1 = 2. The fourth frame is the end, where the scale must equal the
    // start exactly.
    auto punch = Tweens::PunchScale(Object, {1, 1, 1}, 0.25f, 1, 3);
    bool finished = false;
    punch->OnComplete([&] { finished = true; });
    float largest = 0;
    for (int i = 0; i < 4; ++i) {
        Runtime::Current().StepFrame(1.0f / 16);
        largest = std::max(largest, Object->GetTransform().LocalScale.x);
    }
    EXPECT_FLOAT_EQ(largest, 2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Object->GetTransform().LocalScale, (Vector3{1, 1, 1}));
}

TEST_F(TweenTest, PunchPositionOscillatesAroundTheStart) {
    Object->GetTransform().LocalPosition = {10, 20, 0};
    // With two swings in one second the first peak falls at 0.125, the first step, where y is 20 +
    // 8 = 28.
    Tweens::PunchPosition(Object, {0, 8, 0}, 1, 2, 0.5f);
    std::vector<float> ys;
    for (int i = 0; i < 8; ++i) {
        Step();
        ys.push_back(Object->GetTransform().LocalPosition.y);
    }
    EXPECT_FLOAT_EQ(ys[0], 28);  // first peak
    EXPECT_LT(ys[2], 20);        // swung past the start, less far
    // Elasticity 0.5 limits the far side to half the punch, 8 * 0.5 = 4 below the start, so y
    // stays above 16. The extra 1e-4 allows for rounding.
    EXPECT_GT(ys[2], 20 - 8 * 0.5f - 1e-4f);
    EXPECT_EQ(Object->GetTransform().LocalPosition, (Vector3{10, 20, 0}));
}

TEST_F(TweenTest, KillWithOrWithoutCompletion) {
    struct Case {
        bool Complete;
        float ExpectedAlpha;
        std::vector<std::string> ExpectedLog;
    };
    // Kill(true) first jumps to the end value and fires OnComplete, then OnKill. Kill(false)
    // leaves alpha at the 0.75 reached after two steps and fires OnKill alone.
    const std::vector<Case> cases = {{true, 0, {"complete", "kill"}}, {false, 0.75f, {"kill"}}};
    for (const auto& c : cases) {
        Log.clear();
        Group->Alpha = 1;
        auto fade = Tweens::Fade(Group, 0, 1);
        fade->SetEase(Ease::Linear).OnComplete([this] { Log.push_back("complete"); }).OnKill([this] {
            Log.push_back("kill");
        });
        Step(2);
        fade->Kill(c.Complete);
        // Stepping on after the kill shows that the tween neither moves the alpha again nor calls
        // back a second time.
        Step(2);
        EXPECT_FLOAT_EQ(Group->Alpha, c.ExpectedAlpha);
        EXPECT_EQ(Log, c.ExpectedLog);
    }
}

TEST_F(TweenTest, AKeptTweenRestartsFromItsStartAfterItsDelay) {
    Group->Alpha = 1;
    auto fade = Tweens::Fade(Group, 0, 0.5f);
    // Without SetAutoKill(false) the tween would be inactive once finished; keeping it is what
    // makes the Restart below possible.
    fade->SetEase(Ease::Linear).SetDelay(0.25f).SetAutoKill(false);
    int completions = 0;
    fade->OnComplete([&] { ++completions; });
    // Six steps are 0.75 seconds: the 0.25 delay plus the 0.5 fade. A kept tween is then complete
    // and still active, but no longer playing.
    Step(6);
    EXPECT_FLOAT_EQ(Group->Alpha, 0);
    EXPECT_TRUE(fade->IsActive());
    EXPECT_TRUE(fade->IsComplete());
    EXPECT_FALSE(fade->IsPlaying());

    fade->Restart();
    // Restart writes the start value back immediately, before any frame is stepped and before the
    // delay has passed.
    EXPECT_FLOAT_EQ(Group->Alpha, 1);
    Step(2);
    // The delay applies again after a restart, so two steps later alpha is still 1; two more reach
    // the middle of the fade.
    EXPECT_FLOAT_EQ(Group->Alpha, 1);
    Step(2);
    EXPECT_FLOAT_EQ(Group->Alpha, 0.5f);
    Step(2);
    // The completion callback stays attached through a restart and fires once for each run.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, AKeptSequenceWithANestedSequenceRestarts) {
    Group->Alpha = 1;
    Object->GetTransform().LocalScale = {1, 1, 1};
    auto inner = Tweens::NewSequence();
    inner->AppendCallback([this] { Log.push_back("inner start"); });
    inner->Append(Tweens::Scale(Object, 2, 0.25f));
    auto outer = Tweens::NewSequence();
    outer->Append(Tweens::Fade(Group, 0, 0.25f));
    // Once appended, the inner sequence is driven by the outer one. Its single "inner start" in
    // the log shows that it does not also play by itself.
    outer->Append(inner);
    outer->SetAutoKill(false);
    outer->OnComplete([this] { Log.push_back("outer complete"); });
    Step(4);
    EXPECT_FLOAT_EQ(Group->Alpha, 0);
    EXPECT_FLOAT_EQ(Object->GetTransform().LocalScale.x, 2);
    EXPECT_EQ(Log, (std::vector<std::string>{"inner start", "outer complete"}));

    outer->Restart();
    EXPECT_FLOAT_EQ(Group->Alpha, 1);
    // The rewind reaches through the nested sequence to the scale tween inside it, again before
    // any step.
    EXPECT_FLOAT_EQ(Object->GetTransform().LocalScale.x, 1);
    Step(4);
    // Exactly one more pair was added, so the inner callback is armed again by the restart, and
    // rewinding past it adds no extra entry.
    EXPECT_EQ(Log, (std::vector<std::string>{"inner start", "outer complete", "inner start", "outer complete"}));
    EXPECT_FLOAT_EQ(Object->GetTransform().LocalScale.x, 2);
}

TEST_F(TweenTest, MovesGoInWorldOrLocalSpace) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().LocalPosition = {100, 0, 0};
    parent->GetTransform().LocalScale = {2, 2, 1};
    GameObject* child = GameObject::Create("Child", parent);
    GameObject* other = GameObject::Create("Other", parent);
    // Move works in world space. The child starts at the parent's {100, 0, 0}, so half way to
    // {300, 40, 0} is {200, 20, 0}.
    Tweens::Move(child, {300, 40, 0}, 0.5f)->SetEase(Ease::Linear);
    Tweens::MoveLocal(other, {10, 10, 0}, 0.5f)->SetEase(Ease::Linear);
    Step(2);
    EXPECT_EQ(child->GetTransform().Position(), (Vector3{200, 20, 0}));
    Step(2);
    EXPECT_EQ(child->GetTransform().Position(), (Vector3{300, 40, 0}));
    // The parent's offset and scale are taken out again for the local value: (300 - 100) / 2 = 100
    // and 40 / 2 = 20.
    EXPECT_EQ(child->GetTransform().LocalPosition, (Vector3{100, 20, 0}));
    // MoveLocal leaves the parent in effect: local 10 becomes 100 + 10 * 2 = 120 in x and 10 * 2 =
    // 20 in y.
    EXPECT_EQ(other->GetTransform().Position(), (Vector3{120, 20, 0}));
}

TEST_F(TweenTest, ColoursAndMaterialFloatsOfAnImage) {
    auto* image = Object->AddComponent<Image>();
    image->Color = {1, 1, 1, 1};
    image->SetMaterialFloat("_FillAmount", 0);
    Tweens::ColorTo(image, {0, 0, 1, 0.5f}, 1)->SetEase(Ease::Linear);
    Tweens::MaterialFloat(image, "_FillAmount", 1, 0.5f)->SetEase(Ease::Linear);
    Step(4);
    // Half way through, red and green drop from 1 to 0.5, blue stays at 1 and alpha is midway
    // between 1 and 0.5. The material float took half as long and is already at its end.
    EXPECT_EQ(image->Color, (Color{0.5f, 0.5f, 1, 0.75f}));
    EXPECT_FLOAT_EQ(image->GetMaterialFloat("_FillAmount"), 1);
}

TEST_F(TweenTest, GenericColourFadesAndPlainValues) {
    Color tint{0.2f, 0.4f, 0.6f, 1};
    // Reads and writes the colour through the two functions and changes alpha alone, so the other
    // three channels must come back untouched.
    Tweens::FadeColor(
        Object, [&] { return tint; }, [&](Color c) { tint = c; }, 0, 1)
        ->SetEase(Ease::Linear);
    std::vector<float> values;
    // A null target ties the tween to no object, so it simply runs its time. The setter is called
    // once per step and not at creation, hence four values, starting with 12.5 and not 10.
    Tweens::Value(nullptr, 10, 20, 0.5f, [&](float v) { values.push_back(v); })->SetEase(Ease::Linear);
    Step(4);
    EXPECT_EQ(tint, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(values, (std::vector<float>{12.5f, 15, 17.5f, 20}));
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndOtherTweensGoOn) {
    LogCapture log;
    // Ends on the first step, while the image fade still has a step to go. The exception has to be
    // caught and logged inside the tween update; if it escaped, it would leave Step and the second
    // fade would never finish.
    Tweens::Fade(Group, 0, 0.125f)->OnComplete([] { throw std::runtime_error("broken popup"); });
    auto* image = Object->AddComponent<Image>();
    Tweens::Fade(image, 0, 0.25f)->SetEase(Ease::Linear);
    Step(2);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Tween callback failed: broken popup"));
    EXPECT_FLOAT_EQ(image->Color.a, 0);
}

TEST_F(TweenTest, TweensOfAnOldRuntimeDoNotCarryOver) {
    auto fade = Tweens::Fade(Group, 0, 1);
    // Object and Group belong to the runtime dropped here, so from this point on the test uses
    // objects of its own.
    Runtime::Reset();
    GameObject* fresh = GameObject::Create("Fresh");
    auto* group = fresh->AddComponent<CanvasGroup>();
    auto next = Tweens::Fade(group, 0, 1);
    next->SetEase(Ease::Linear);
    Step(4);
    // Half a second after the reset the new tween is exactly half way, so it runs on the new
    // runtime's time at the normal rate, while the old fade is no longer active.
    EXPECT_FLOAT_EQ(group->Alpha, 0.5f);
    EXPECT_FALSE(fade->IsActive());
}

}  // namespace
