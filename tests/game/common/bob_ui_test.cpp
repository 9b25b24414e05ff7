/*
 * Checks the bobbing movement of a UI element by stepping the runtime with a fixed frame time and
 * comparing the anchored position with a sine around the start. Make builds an element with its
 * bob, and the case table covers speed, distance and axis. The remaining tests cover a bob without
 * a rectangle and one whose rectangle is destroyed while it runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/common/bob_ui.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/rect_transform.h"

namespace {

using namespace Platform;

class BobUITest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        StaticResets::ResetAll();
    }
    void TearDown() override {
        Runtime::Reset();
        StaticResets::ResetAll();
    }
    // An element at anchored (30, 40) with a bob added after its position is set.
    static UI::BobUI* Make(float speed, float distance, bool vertical) {
        GameObject* o = GameObject::Create("Badge");
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchoredPosition({30, 40});
        auto* bob = o->AddComponent<UI::BobUI>();
        // Set before the first frame is stepped, so the whole movement runs with these values.
        bob->wiggleSpeed = speed;
        bob->wiggleDistance = distance;
        bob->yBob = vertical;
        return bob;
    }
};

struct BobCase {
    const char* Name;
    float Speed, Distance;
    bool Vertical;
    double Time;
    Vector2 Expected;
};

TEST_F(BobUITest, OscillatesAroundItsStartOnOneAxis) {
    const float pi = 3.14159265f;
    const std::vector<BobCase> cases = {
        {"speed 0 stays put", 0, 25, true, 1.0, {30, 40}},
        {"quarter period up", pi, 10, true, 0.5, {30, 50}},
        {"half period back", pi, 10, true, 1.0, {30, 40 + 10 * std::sin(pi)}},
        {"three quarters down", pi, 10, true, 1.5, {30, 30}},
        {"sideways", pi / 2, 4, false, 1.0, {34, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The expected positions count time from zero, so each case needs a fresh runtime.
        Runtime::Reset();
        UI::BobUI* bob = Make(c.Speed, c.Distance, c.Vertical);
        // The case times are multiples of 0.125, which binary floating point holds exactly, so the
        // cast loses nothing: 1.5 gives 12 frames.
        const int frames = static_cast<int>(c.Time / 0.125);
        for (int i = 0; i < frames; ++i) Runtime::Current().StepFrame(0.125f);
        auto* rt = bob->GetGameObject()->GetComponent<RectTransform>();
        EXPECT_NEAR(rt->AnchoredPosition().x, c.Expected.x, 1e-4);
        EXPECT_NEAR(rt->AnchoredPosition().y, c.Expected.y, 1e-4);
        // The start must stay where it was while the element moves. If it followed the element,
        // the offsets would add up from frame to frame.
        EXPECT_EQ(bob->StartPosition(), (Vector3{30, 40, 0}));
        EXPECT_EQ(bob->BobPosition(), (Vector3{rt->AnchoredPosition().x, rt->AnchoredPosition().y, 0}));
    }
}

// The bob has speed and distance but no rectangle to move. It must get through a frame and leave
// the plain transform at zero.
TEST_F(BobUITest, WithoutARectangleItDoesNothing) {
    GameObject* o = GameObject::Create("Plain");
    auto* bob = o->AddComponent<UI::BobUI>();
    bob->wiggleSpeed = 1;
    bob->wiggleDistance = 5;
    Runtime::Current().StepFrame(0.5f);
    EXPECT_EQ(o->GetTransform().LocalPosition, Vector3::Zero());
}

TEST_F(BobUITest, StopsOnceItsRectangleIsDestroyed) {
    UI::BobUI* bob = Make(3.14159265f, 10, true);
    // One frame moves the element to about y = 43.8, so the position kept below differs from the
    // start.
    Runtime::Current().StepFrame(0.125f);
    const Vector3 before = bob->BobPosition();
    Destroy(bob->GetGameObject()->GetComponent<RectTransform>());
    for (int i = 0; i < 3; ++i) Runtime::Current().StepFrame(0.125f);  // the rectangle is freed after the first
    // Only the rectangle was destroyed. The bob lives on through frames in which the rectangle no
    // longer exists, and it keeps its last position.
    EXPECT_TRUE(bob->IsAlive());
    EXPECT_EQ(bob->BobPosition(), before);
}

}  // namespace
