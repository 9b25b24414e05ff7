// The tutorial's highlight and arrow on a bare canvas: where they rest and point, and how they wait
// for a target that is not there yet.
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "game/screen_manager/element_test_support.h"
#include "game/screens/tutorial/tutorial_arrow.h"
#include "game/screens/tutorial/tutorial_button.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

using ElementTestSupport::MakeCanvas;

Platform::Vector2 Middle(const Platform::Rect& r) { return {r.X + r.Width / 2, r.Y + r.Height / 2}; }

class TutorialPointersTest : public ElementTestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        _canvas = MakeCanvas();
        _target = Placed("Target", {200, -300}, {240, 120});
        _target->GetGameObject()->AddComponent<Platform::Image>();
        _target->GetGameObject()->AddComponent<Platform::Button>();
    }
    Platform::RectTransform* Placed(const std::string& name, Platform::Vector2 at, Platform::Vector2 size) {
        auto* object = Platform::GameObject::Create(name, _canvas);
        auto* rect = object->AddComponent<Platform::RectTransform>();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return rect;
    }
    UI::TutorialArrow* MakeArrow() {
        auto* arrow = Placed("Arrow", {0, 0}, {150, 150})->GetGameObject()->AddComponent<UI::TutorialArrow>();
        arrow->WiggleSpeed = 4;
        return arrow;
    }
    UI::TutorialButton* MakeHighlight() {
        auto* object = Placed("Highlight", {0, 0}, {200, 200})->GetGameObject();
        object->AddComponent<Platform::Image>();
        object->AddComponent<Platform::Button>();
        return object->AddComponent<UI::TutorialButton>();
    }
    static Platform::Rect RectOf(const Platform::Component* c) {
        return c->GetGameObject()->GetComponent<Platform::RectTransform>()->WorldRect();
    }
    // Steps until sin(t * speed) is near `value` (1: the far end of the wiggle, below 0: at rest).
    void StepToWiggle(float speed, bool farEnd) {
        for (int i = 0; i < 600; ++i) {
            const double s = std::sin(Platform::Runtime::Current().Time() * speed);
            if (farEnd ? s > 0.999 : s < -0.5) return;
            Step();
        }
        FAIL() << "the wiggle never got there";
    }

    Platform::GameObject* _canvas = nullptr;
    Platform::RectTransform* _target = nullptr;
};

TEST_F(TutorialPointersTest, AnArrowRestsAtItsOffsetPointsAtItsTargetAndSwingsOntoIt) {
    auto* arrow = MakeArrow();
    arrow->SetTarget(_target, {0, 100});
    Step(3);
    ASSERT_TRUE(arrow->IsPlaced());
    EXPECT_TRUE(arrow->IsShown());
    // Straight down at the target from 100 units above it.
    const float turned = arrow->GetGameObject()->GetComponent<Platform::RectTransform>()->LocalRotation();
    EXPECT_NEAR(std::remainder(turned, 360.0f), -90.0f, 0.01f);
    const auto target = Middle(_target->WorldRect());

    StepToWiggle(arrow->WiggleSpeed, false);
    auto at = Middle(RectOf(arrow));
    EXPECT_NEAR(at.x, target.x, 0.5f);
    EXPECT_NEAR(at.y - target.y, 100, 0.5f) << "resting above the target half of the time";

    StepToWiggle(arrow->WiggleSpeed, true);
    at = Middle(RectOf(arrow));
    EXPECT_NEAR(at.x, target.x, 0.5f);
    EXPECT_NEAR(at.y, target.y, 0.5f) << "on the target at the far end";
}

TEST_F(TutorialPointersTest, AnArrowAimsAtItsTargetsPivotWhereverThatLiesInTheRectangle) {
    for (const Platform::Vector2 pivot :
         {Platform::Vector2{0.5f, 0.5f}, Platform::Vector2{0, 0}, Platform::Vector2{1, 0.25f}}) {
        SCOPED_TRACE(testing::Message() << "pivot " << pivot.x << ", " << pivot.y);
        _target->SetPivot(pivot);
        auto* arrow = MakeArrow();
        arrow->SetTarget(_target, {0, 100});
        Step(3);
        ASSERT_TRUE(arrow->IsPlaced());
        StepToWiggle(arrow->WiggleSpeed, true);
        const auto at = arrow->GetGameObject()->GetComponent<Platform::RectTransform>()->WorldPosition();
        const auto aim = _target->WorldPosition();
        EXPECT_NEAR(at.x, aim.x, 0.5f);
        EXPECT_NEAR(at.y, aim.y, 0.5f);
        Platform::Destroy(arrow->GetGameObject());
        Step();
    }
}

TEST_F(TutorialPointersTest, PointersWaitUnseenForAHiddenTargetAndReportOneDestroyedMeanwhile) {
    struct Case {
        const char* Name;
        bool Arrow;
        bool Destroyed;
    };
    for (const Case c :
         {Case{"an arrow, the target shown", true, false}, Case{"an arrow, the target destroyed", true, true},
          Case{"a highlight, the target shown", false, false},
          Case{"a highlight, the target destroyed", false, true}}) {
        SCOPED_TRACE(c.Name);
        SetUp();
        std::string lost;
        _target->GetGameObject()->SetActive(false);
        UI::TutorialArrow* arrow = c.Arrow ? MakeArrow() : nullptr;
        UI::TutorialButton* highlight = c.Arrow ? nullptr : MakeHighlight();
        if (arrow) {
            arrow->OnTargetLost = [&](const std::string& why) { lost = why; };
            arrow->SetTarget(_target, {0, 100});
        } else {
            highlight->OnTargetLost = [&](const std::string& why) { lost = why; };
            highlight->QueueSourceRefresh(_target);
        }
        auto* button = highlight ? highlight->GetGameObject()->GetComponent<Platform::Button>() : nullptr;
        Step(10);
        if (arrow) {
            EXPECT_FALSE(arrow->IsPlaced() || arrow->IsShown());
        }
        if (highlight) {
            EXPECT_FALSE(highlight->IsShown());
            EXPECT_FALSE(button->IsInteractable()) << "an early tap finishes nothing";
        }

        if (c.Destroyed) Platform::Destroy(_target->GetGameObject());
        else _target->GetGameObject()->SetActive(true);
        Step(3);
        EXPECT_EQ(lost.empty(), !c.Destroyed);
        if (c.Destroyed) continue;
        if (arrow) {
            EXPECT_TRUE(arrow->IsPlaced() && arrow->IsShown());
        }
        if (highlight) {
            EXPECT_TRUE(highlight->IsShown());
            EXPECT_TRUE(button->IsInteractable());
            const auto over = highlight->GetGameObject()->GetComponent<Platform::RectTransform>()->WorldRect();
            const auto covered = _target->WorldRect();
            EXPECT_NEAR(over.X, covered.X, 0.5f);
            EXPECT_NEAR(over.Y, covered.Y, 0.5f);
            EXPECT_NEAR(over.Width, covered.Width, 0.5f);
            EXPECT_NEAR(over.Height, covered.Height, 0.5f);
            // Hidden again with its target.
            _target->GetGameObject()->SetActive(false);
            Step();
            EXPECT_FALSE(highlight->IsShown());
        }
    }
}

}  // namespace
