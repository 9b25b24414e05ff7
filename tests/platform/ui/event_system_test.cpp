/*
 * Checks which object receives a click and whether its button acts on it. Buttons made by the
 * fixture helper append their names to a shared list, so a test clicks a point offset from the
 * centre and compares the list with what it expects. Overlap, canvas order, masks, child elements
 * and canvas groups are varied to change the outcome. Other tests call a button directly to check
 * the order and removal of its listeners. The last ones inject touches, which need frames to be
 * stepped before a click can arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_mask_2d.h"
#include "tests/platform/ui/ui_fixture.h"

namespace UiTest {
namespace {

// Records clicks whatever the state of a button on the same object.
struct ClickRecorder : Component, IPointerClickHandler {
    // Must be set before a click arrives, because the handler writes through it directly. The
    // vector stays owned by the test and has to outlive the clicks.
    std::vector<std::string>* Log = nullptr;
    void OnPointerClick(const PointerEventData&) override { Log->push_back("heard " + GetGameObject()->Name); }
};

class EventSystemTest : public UiFixture {
protected:
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
        RectTransform* rt = Panel(name, parent, size, position);
        auto* button = rt->GetGameObject()->AddComponent<Button>();
        // The name is copied into the listener because the parameter is a reference that may be
        // gone when the click comes.
        button->onClick.AddListener([this, name] { Clicks.push_back(name); });
        return button;
    }
    std::vector<std::string> Clicks;
};

TEST_F(EventSystemTest, TheLastDrawnElementTakesTheClick) {
    MakeButton("Back", CanvasObject, {200, 200}, {0, 0});
    MakeButton("Front", CanvasObject, {100, 100}, {50, 50});

    struct Case {
        Vector2 Offset;
        const char* Expected;
    };
    // Back spans -100 to 100 on both axes and Front spans 0 to 100. At (60, 60) they overlap and
    // the later sibling wins; (0, 0) is on Front's very corner, which still counts as inside. A
    // null expectation means that no button is clicked.
    const std::vector<Case> cases = {{{60, 60}, "Front"}, {{-60, -60}, "Back"}, {{0, 0}, "Front"}, {{300, 0}, nullptr}};
    for (const auto& c : cases) {
        Clicks.clear();
        EventSystem::ClickAt(FromCenter(c.Offset));
        if (c.Expected) EXPECT_EQ(Clicks, (std::vector<std::string>{c.Expected})) << c.Offset.x;
        else EXPECT_TRUE(Clicks.empty());
    }
}

TEST_F(EventSystemTest, ACanvasWithAHigherSortingOrderIsOnTop) {
    GameObject* overlay = GameObject::Create("Overlay");
    overlay->AddComponent<RectTransform>();
    auto* canvas = overlay->AddComponent<Canvas>();
    canvas->SetReferenceResolution({1000, 2000});
    MakeButton("OverlayButton", overlay, {100, 100}, {0, 0});
    // This button is made after the overlay's, at the same place and size, so the two differ in
    // canvas and creation order. Changing only the overlay's sorting order then flips the winner.
    MakeButton("MainButton", CanvasObject, {100, 100}, {0, 0});

    canvas->SortingOrder = -1;
    EventSystem::ClickAt(FromCenter({0, 0}));
    canvas->SortingOrder = 1;
    EventSystem::ClickAt(FromCenter({0, 0}));
    EXPECT_EQ(Clicks, (std::vector<std::string>{"MainButton", "OverlayButton"}));
}

TEST_F(EventSystemTest, RowsClippedByAMaskCannotBeHit) {
    // The viewport covers y from -50 to 50. The first row fills 0 to 50 and stays visible; the
    // second fills -100 to -50, below the mask, so its own rectangle contains the point but the
    // hit is refused.
    RectTransform* viewport = Box("Viewport", CanvasObject, {200, 100});
    viewport->GetGameObject()->AddComponent<RectMask2D>();
    MakeButton("Visible", viewport->GetGameObject(), {200, 50}, {0, 25});
    MakeButton("ScrolledAway", viewport->GetGameObject(), {200, 50}, {0, -75});
    EventSystem::ClickAt(FromCenter({0, 25}));
    EventSystem::ClickAt(FromCenter({0, -75}));
    EXPECT_EQ(Clicks, (std::vector<std::string>{"Visible"}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(FromCenter({0, -75})));
}

TEST_F(EventSystemTest, AChildLabelPassesTheClickToItsButton) {
    Button* button = MakeButton("Ok", CanvasObject, {200, 80}, {0, 0});
    Panel("Caption", button->GetGameObject(), {100, 40});
    // The caption is on top at this point but has no click handler, so the click climbs to its
    // parent. The returned object is the one that handled the click, not the one that was hit.
    EXPECT_EQ(EventSystem::ClickAt(FromCenter({0, 0})), button->GetGameObject());
    EXPECT_EQ(Clicks, (std::vector<std::string>{"Ok"}));
}

TEST_F(EventSystemTest, GroupsDecideWhetherAClickIsTakenAndDelivered) {
    struct Case {
        const char* Name;
        bool Interactable, BlocksRaycasts, Active;
        std::vector<std::string> ExpectedClicks;
        std::vector<std::string> ExpectedHeard;
    };
    // A popup button over a back button. The popup's group decides.
    const std::vector<Case> cases = {
        {"interactable popup", true, true, true, {"Popup"}, {"heard Popup"}},
        // Hit but refused: the back button stays covered; the sound handler still hears it.
        {"non-interactable popup", false, true, true, {}, {"heard Popup"}},
        {"popup that lets hits through", true, false, true, {"Back"}, {"heard Back"}},
        {"hidden popup", true, true, false, {"Back"}, {"heard Back"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Clicks.clear();
        std::vector<std::string> heard;
        // Everything in a case hangs under its own screen object, so destroying that one object
        // clears the canvas for the next case.
        GameObject* screen = Box("Screen", CanvasObject, {400, 400})->GetGameObject();
        Button* back = MakeButton("Back", screen, {300, 300}, {0, 0});
        back->GetGameObject()->AddComponent<ClickRecorder>()->Log = &heard;
        GameObject* popup = Box("PopupRoot", screen, {400, 400})->GetGameObject();
        // The group is on the popup's root and not on the button, so its flags have to reach the
        // button through the hierarchy.
        auto* group = popup->AddComponent<CanvasGroup>();
        group->Interactable = c.Interactable;
        group->BlocksRaycasts = c.BlocksRaycasts;
        Button* front = MakeButton("Popup", popup, {100, 100}, {0, 0});
        front->GetGameObject()->AddComponent<ClickRecorder>()->Log = &heard;
        popup->SetActive(c.Active);

        EventSystem::ClickAt(FromCenter({0, 0}));
        EXPECT_EQ(Clicks, c.ExpectedClicks);
        EXPECT_EQ(heard, c.ExpectedHeard);
        // Holds in each case, as either the popup's button or the back button still takes the hit
        // at the centre, even when the click is refused.
        EXPECT_TRUE(EventSystem::IsPointerOverUI(FromCenter({0, 0})));
        Destroy(screen);
    }
}

TEST_F(EventSystemTest, ButtonListenerKindsAreKeptApart) {
    Button* button = MakeButton("Buy", CanvasObject, {100, 100}, {0, 0});
    std::vector<std::string> calls;
    // Drops the listener added by MakeButton so that calls tells the whole story.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] { calls.push_back("code"); });
    // Bound after the code listener, yet the scene's bindings run first.
    button->onClick.AddPersistentListener([&] { calls.push_back("scene"); });
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "code"}));

    calls.clear();
    // Clears only listeners added from code; the persistent one survives and still runs on the
    // next click.
    button->onClick.RemoveAllListeners();
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));

    calls.clear();
    button->Interactable = false;
    EXPECT_FALSE(button->Click());
    // Switched back on so that the second refusal can come only from the canvas group.
    button->Interactable = true;
    button->GetGameObject()->AddComponent<CanvasGroup>()->Interactable = false;
    EXPECT_FALSE(button->Click());
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventSystemTest, AListenerRemovedByAnEarlierOneIsSkipped) {
    Button* button = MakeButton("Buy", CanvasObject, {100, 100}, {0, 0});
    std::vector<std::string> calls;
    int second = 0;
    // Both variables are captured by reference: second gets its real value only after this
    // listener has been added. The removal happens while the click is being delivered, and must
    // take effect within that same delivery.
    button->onClick.AddListener([&] {
        calls.push_back("first");
        button->onClick.RemoveListener(second);
    });
    second = button->onClick.AddListener([&] { calls.push_back("second"); });
    button->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(EventSystemTest, AnInjectedTapClicksThroughHitTesting) {
    MakeButton("Play", CanvasObject, {200, 100}, {0, -300});
    Input::Tap(FromCenter({0, -300}));
    // A tap is spread over frames: the first shows the touch beginning, the second shows it ending
    // and delivers the click, and the third no longer lists it. A click therefore belongs to the
    // release, not the press.
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_TRUE(Clicks.empty());
    Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_EQ(Clicks, (std::vector<std::string>{"Play"}));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(EventSystemTest, APressReleasedElsewhereOrDraggedAwayDoesNotClick) {
    MakeButton("Play", CanvasObject, {200, 100}, {0, 0});
    // The button reaches only 50 units up from the centre, so a release at 400 is well outside.
    // The three inputs are queued together, and the following 0.1 seconds give them frames to play
    // out.
    Input::BeginTouch(3, FromCenter({0, 0}));
    Input::MoveTouch(3, FromCenter({0, 400}));
    Input::EndTouch(3);
    Runtime::Current().StepSeconds(0.1);
    EXPECT_TRUE(Clicks.empty());

    // The same press without the move does click, which shows that the silence above came from the
    // movement. A single entry also proves that the first touch left no late click behind.
    Input::BeginTouch(4, FromCenter({0, 0}));
    Input::EndTouch(4);
    Runtime::Current().StepSeconds(0.1);
    EXPECT_EQ(Clicks, (std::vector<std::string>{"Play"}));
}

}  // namespace
}  // namespace UiTest
