/*
 * Drives a Window through a scripted RecordingDevice and checks what the rest of the platform
 * sees. Frame hands a list of events to the device, lets the window pump them, steps the runtime
 * and draws, so input is in place before the components update. The cases then read the shared
 * state of Input, Screen, Runtime, UiDriver and the clipboard. Because that state is static, it is
 * reset before and after each case.
 */
#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/static_resets.h"
#include "platform/input/input.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/services/dev_console.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_driver.h"
#include "tests/platform/window/recording_device.h"

using namespace Platform;
using Kind = WindowEvent::Kind;

namespace {

// Records the focus changes in the order they arrive, so a missed or repeated call shows up in the
// list.
struct FocusWatcher : Component {
    std::vector<bool> Seen;
    void OnApplicationFocus(bool hasFocus) override { Seen.push_back(hasFocus); }
};

// A window on a scripted device: each case queues the device's events and pumps them as a frame.
class WindowTest : public ::testing::Test {
protected:
    // The window takes ownership of the device, so the raw pointer is taken before the move. It
    // stays usable while the attached window keeps the device.
    void SetUp() override {
        Runtime::Reset();
        StaticResets::ResetAll();
        auto owned = std::make_unique<TestSupport::RecordingDevice>();
        device = owned.get();
        std::string error;
        ASSERT_TRUE(window.Attach(std::move(owned), WindowSettings{}, error)) << error;
    }
    void TearDown() override {
        Runtime::Reset();
        StaticResets::ResetAll();
    }
    // The defaults let a case name just the values its kind of event needs, such as an amount for
    // Zoom or a text for TextTyped.
    static WindowEvent Event(Kind kind, Vector2 at = {}, float amount = 0, std::string text = {}) {
        WindowEvent e;
        e.Type = kind;
        e.Position = at;
        e.Amount = amount;
        e.Text = std::move(text);
        return e;
    }
    // Replaces the device's queue, then runs one whole frame of a sixtieth of a second. The step
    // and the drawing happen even when the pump reports that the window has closed; the result is
    // returned only afterwards.
    bool Frame(std::vector<WindowEvent> events = {}) {
        device->Events = std::move(events);
        const bool open = window.PumpEvents();
        Runtime::Current().StepFrame(1.0f / 60.0f);
        window.Draw();
        return open;
    }

    // As a member it is destroyed after TearDown has run, so it outlives the reset of the runtime.
    Window window;
    TestSupport::RecordingDevice* device = nullptr;
};

}  // namespace

TEST_F(WindowTest, TheScreenFollowsTheWindowsSize) {
    EXPECT_EQ(Screen::Width(), 450);
    EXPECT_EQ(Screen::Height(), 800);
    device->Width = 600;
    device->Height = 900;
    // The event carries no size of its own; the new one is found on the device, which is why Width
    // and Height are set first.
    Frame({Event(Kind::Resized)});
    EXPECT_EQ(Screen::Width(), 600);
    EXPECT_EQ(Screen::Height(), 900);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 600, 900}));
}

TEST_F(WindowTest, TheMouseIsOneTouchWithScreenPositionsAndABurstOfMotionIsOneMove) {
    Frame({Event(Kind::PointerDown, {100, 700})});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).Position, (Vector2{100, 100}));  // window y runs down, screen y up
    Frame({Event(Kind::PointerMove, {110, 690}), Event(Kind::PointerMove, {130, 680})});
    // In a window 800 high, rows 690 and 680 become heights 110 and 120. The two moves merge into
    // one whose delta runs from the press at (100, 100) to the last position, (130, 120).
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).Position, (Vector2{130, 120}));
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, (Vector2{30, 20}));
    Frame({Event(Kind::PointerUp, {130, 680})});
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    // A finished touch can be read for the frame in which it ended and is gone in the next one.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // Motion without a pressed button only moves the pointer.
    Frame({Event(Kind::PointerMove, {5, 795})});
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::PointerPosition(), (Vector2{5, 5}));
}

TEST_F(WindowTest, TheWheelZoomsAndTypingReachesTheFocusedField) {
    Frame({Event(Kind::Zoom, {}, 2)});
    EXPECT_FLOAT_EQ(Input::ZoomDelta(), 2);

    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* object = GameObject::Create("Code", canvas);
    object->AddComponent<RectTransform>();
    auto* field = object->AddComponent<InputField>();
    field->UpperCase = true;
    std::string submitted;
    field->onSubmit.AddListener([&submitted](const std::string& text) { submitted = text; });
    Frame({Event(Kind::TextTyped, {}, 0, "lost")});
    EXPECT_EQ(field->Text(), "");  // not focused yet
    field->ActivateInputField();
    // Four events in one frame are applied in order: "abc" is stored as "ABC", the backspace
    // leaves "AB", "d" makes "ABD", and the submit sends that and drops the focus.
    Frame({Event(Kind::TextTyped, {}, 0, "abc"), Event(Kind::Backspace), Event(Kind::TextTyped, {}, 0, "d"),
           Event(Kind::Submit)});
    EXPECT_EQ(submitted, "ABD");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(WindowTest, AClickOfTheMouseOnAButtonPressesIt) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    // The reference resolution equals the window's size, so the button's units are window pixels.
    canvas->AddComponent<Canvas>()->SetReferenceResolution({450, 800});
    auto* object = GameObject::Create("Sell", canvas);
    // 100 x 50 at the bottom-left corner of the screen: window rows 750..800.
    object->AddComponent<RectTransform>()->Setup({0, 0}, {0, 0}, {0, 0}, {100, 50}, {0, 0});
    object->AddComponent<Image>();
    int clicks = 0;
    object->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Frame();
    // Row 775 is 25 pixels above the bottom edge, the middle of the 50-pixel button.
    Frame({Event(Kind::PointerDown, {50, 775})});
    Frame({Event(Kind::PointerUp, {50, 775})});
    Frame();
    EXPECT_EQ(clicks, 1);
    // Pressed on the button, released far away: no click.
    Frame({Event(Kind::PointerDown, {50, 775})});
    Frame({Event(Kind::PointerMove, {300, 300})});
    Frame({Event(Kind::PointerUp, {300, 300})});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, WithTheDeveloperConsoleOpenF1ShowsALineThatRunsCommands) {
    auto& console = DevConsole::Instance();
    int added = 0;
    console.Register("AddGold", "Adds gold", std::function<void(int)>([&added](int amount) { added += amount; }));
    Frame({Event(Kind::ToggleConsole)});
    EXPECT_EQ(UiDriver::FindByName("DeveloperConsole"), nullptr);  // a player build shows nothing

    console.Open();
    Frame({Event(Kind::ToggleConsole)});
    ASSERT_TRUE(UiDriver::IsVisible("DeveloperConsole"));
    Frame({Event(Kind::TextTyped, {}, 0, "AddGold 5"), Event(Kind::Submit)});
    // The line keeps its focus after a submit, so a second command needs no further activation: 5
    // and 7 make the 12 below.
    Frame({Event(Kind::TextTyped, {}, 0, "AddGold 7"), Event(Kind::Submit)});  // still taking typing
    EXPECT_EQ(added, 12);
    EXPECT_NE(UiDriver::LabelText("DeveloperConsole/Answer/Text"), "");
    Frame({Event(Kind::ToggleConsole)});
    EXPECT_FALSE(UiDriver::IsVisible("DeveloperConsole"));
}

TEST_F(WindowTest, FocusChangesReachTheRuntimeAndClosingEndsThePump) {
    auto* watcher = GameObject::Create("Watcher")->AddComponent<FocusWatcher>();
    Frame({Event(Kind::FocusLost)});
    EXPECT_FALSE(Runtime::Current().HasFocus());
    Frame({Event(Kind::FocusGained)});
    EXPECT_TRUE(Runtime::Current().HasFocus());
    EXPECT_EQ(watcher->Seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame({Event(Kind::Close)}));
    // Four calls of Frame, four drawn frames: the one that received Close is counted too.
    EXPECT_EQ(device->Frames, 4);
}

TEST_F(WindowTest, TheSystemsLowMemoryWarningReachesTheMemoryListeners) {
    std::vector<MemoryUsage> heard;
    const int listener = Runtime::Current().AddMemoryUsageListener([&](MemoryUsage usage) { heard.push_back(usage); });
    Frame({Event(Kind::LowMemory)});
    EXPECT_EQ(heard, std::vector<MemoryUsage>{MemoryUsage::High});
    // The listener writes into the local list, so it is removed before that list goes out of
    // scope.
    Runtime::Current().RemoveMemoryUsageListener(listener);
}

// Does without the fixture because the window has to be destroyed in the middle of the test. The
// inner block ends its life, and the device pointer is used only inside that block.
TEST(WindowClipboardTest, TheOpenWindowLendsTheDesktopClipboardAndACopyAfterItClosesStaysInTheProgram) {
    Runtime::Reset();
    StaticResets::ResetAll();
    Services::Clipboard().SetText("before");
    {
        Window window;
        auto owned = std::make_unique<TestSupport::RecordingDevice>();
        auto* device = owned.get();
        std::string error;
        ASSERT_TRUE(window.Attach(std::move(owned), WindowSettings{}, error)) << error;
        Services::Clipboard().SetText("player-42");
        // With the window open, both directions go through the device: a copy lands there, and a
        // text placed there by another program is what the next paste reads.
        EXPECT_EQ(device->Clipboard, "player-42");
        device->Clipboard = "pasted elsewhere";
        EXPECT_EQ(Services::Clipboard().Text(), "pasted elsewhere");
    }
    Services::Clipboard().SetText("after");
    EXPECT_EQ(Services::Clipboard().Text(), "after");
    StaticResets::ResetAll();
}
