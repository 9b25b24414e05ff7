/*
 * Drives a vertical ScrollRect through its three ways of moving: a set position, a velocity and a
 * touch drag. The fixture builds the view and its content once per test, and the tests read the
 * result from the content's anchored y, which runs from 0 at the top to 600 at the end (900 of
 * content less 300 of view). Velocity and touches take effect only as frames are stepped.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/ui/scroll_rect.h"
#include "tests/platform/ui/ui_fixture.h"

namespace UiTest {
namespace {

// A 200 x 300 viewport over a 200 x 900 column of content anchored at its top.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RectTransform* view = Panel("View", CanvasObject, {200, 300});
        Scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        Scroll->Horizontal = false;
        Content = GameObject::Create("Content", view->GetGameObject())->AddComponent<RectTransform>();
        // The anchors span the parent's full width, so a width of 0 here means as wide as the
        // view; the height of 900 is absolute.
        Content->Setup({0, 1}, {1, 1}, {0.5f, 1}, {0, 900}, {0, 0});
        Scroll->Content = Content;
    }
    ScrollRect* Scroll = nullptr;
    RectTransform* Content = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsTheContentTopToOne) {
    EXPECT_FLOAT_EQ(Scroll->VerticalNormalizedPosition(), 1);
    Scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Content->AnchoredPosition().y, 600);
    Scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Content->AnchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(Scroll->VerticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, VelocityGlidesSlowsAndStopsAtTheEnd) {
    Scroll->SetVelocity({0, 300});
    Step(0.1f);
    EXPECT_NEAR(Content->AnchoredPosition().y, 30, 1e-3);
    EXPECT_LT(Scroll->Velocity().y, 300);
    EXPECT_GT(Scroll->Velocity().y, 0);
    // Unchecked, this would travel 10000 in the step; the content must stop at 600 and lose its
    // speed there.
    Scroll->SetVelocity({0, 100000});
    Step(0.1f);
    EXPECT_FLOAT_EQ(Content->AnchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(Scroll->Velocity().y, 0);
}

TEST_F(ScrollRectTest, DraggingATouchMovesTheContent) {
    const Vector2 start = FromCenter({0, 0});
    // All three touch events are queued before the first frame. The steps below then take one
    // each: the press moves nothing, the next gives 20, the last 120.
    Input::BeginTouch(1, start);
    Input::MoveTouch(1, start + Vector2{0, 20});
    Input::MoveTouch(1, start + Vector2{0, 120});
    Step();
    EXPECT_FLOAT_EQ(Content->AnchoredPosition().y, 0);
    Step();
    EXPECT_FLOAT_EQ(Content->AnchoredPosition().y, 20);
    Step();
    // Once the drag starts the content follows the finger's whole travel, the first step included.
    EXPECT_NEAR(Content->AnchoredPosition().y, 120, 1e-3);
}

}  // namespace
}  // namespace UiTest
