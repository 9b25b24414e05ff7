/*
 * Feeds touches and zoom into Input and checks what a game would read frame by frame. Calls such
 * as BeginTouch only queue an event; StepFrame makes it visible, one event per finger and frame.
 * The fixture resets the runtime and the static state before and after each test, since Input is
 * used through static calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/static_resets.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"

namespace {

using namespace Platform;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        StaticResets::ResetAll();
    }
    void TearDown() override {
        Runtime::Reset();
        StaticResets::ResetAll();
    }
    static void Step(float dt = 0.25f) { Runtime::Current().StepFrame(dt); }
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesOneEventPerFrame) {
    Input::BeginTouch(7, {10, 10});
    Input::MoveTouch(7, {30, 40});
    Input::EndTouch(7);
    EXPECT_EQ(Input::TouchCount(), 0);

    struct Frame {
        TouchPhase Phase;
        Vector2 Position;
        Vector2 Delta;
    };
    // The delta is the movement since the previous frame: from (10, 10) to (30, 40) gives (20,
    // 30). The end adds no movement.
    const std::vector<Frame> frames = {
        {TouchPhase::Began, {10, 10}, {0, 0}},
        {TouchPhase::Moved, {30, 40}, {20, 30}},
        {TouchPhase::Ended, {30, 40}, {0, 0}},
    };
    for (const auto& f : frames) {
        Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.FingerId, 7);
        EXPECT_EQ(t.Phase, f.Phase);
        EXPECT_EQ(t.Position, f.Position);
        EXPECT_EQ(t.DeltaPosition, f.Delta);
    }
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    // The pointer stays at the last touch position after the finger is gone.
    EXPECT_EQ(Input::PointerPosition(), (Vector2{30, 40}));
}

TEST_F(InputTest, AHeldTouchTurnsStationaryAndCountsItsTime) {
    Input::BeginTouch(1, {5, 5});
    Step();
    Step();
    Step();
    const Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.Phase, TouchPhase::Stationary);
    // The touch began in the frame ending at 0.25 s and the third frame ends at 0.75 s. DeltaTime
    // is the time since the last change, 0.75 - 0.25 = 0.5, while Time stays at that change.
    EXPECT_FLOAT_EQ(t.DeltaTime, 0.5f);
    EXPECT_DOUBLE_EQ(t.Time, 0.25);
    Input::MoveTouch(1, {6, 5});
    Step();
    // The move lands in the fourth frame at 1.0 s: DeltaTime is 1.0 - 0.25 = 0.75, and Time moves
    // up to 1.0.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).DeltaTime, 0.75f);
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).Time, 1.0);
}

TEST_F(InputTest, FingersAreIndependentAndCancelEndsATouch) {
    Input::BeginTouch(1, {0, 0});
    Input::BeginTouch(2, {100, 0});
    Input::CancelTouch(2);
    Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Canceled);
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    // Events for a finger that is not down are ignored.
    Input::MoveTouch(9, {1, 1});
    Input::EndTouch(9);
    Step();
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    // An index past the end gives a default touch instead of failing.
    EXPECT_EQ(Input::GetTouch(5).FingerId, 0);
}

TEST_F(InputTest, FrameListenersRunAfterTheTouchListIsUpdated) {
    std::vector<int> counts;
    Input::AddFrameListener([&] { counts.push_back(Input::TouchCount()); });
    Input::Tap({1, 1});
    Step();
    Step();
    Step();
    // A tap is seen for two frames, its begin and its end, and is gone in the third.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 0}));
}

TEST_F(InputTest, ZoomLastsOneFrame) {
    // Amounts added before the same frame are summed: 0.5 + 0.25 = 0.75.
    Input::AddZoom(0.5f);
    Input::AddZoom(0.25f);
    Step();
    EXPECT_FLOAT_EQ(Input::ZoomDelta(), 0.75f);
    Step();
    EXPECT_FLOAT_EQ(Input::ZoomDelta(), 0);
}

}  // namespace
