/*
 * Drives text fields, toggles and sliders and compares their state with the notifications they
 * send. The text field tests build their subject through one fixture helper, whose listeners
 * append to a shared list of strings, so the order of the messages is checked as well as the final
 * text. The toggle and slider tests collect notifications in local vectors instead. Typing and
 * value changes are direct calls on the control, while clicks at a screen point and held touches
 * go through the event and input systems. The touch route needs a frame stepped after each input
 * before the result can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "tests/platform/ui/ui_fixture.h"

namespace UiTest {
namespace {

class ControlsTest : public UiFixture {
protected:
    // Builds a 300 by 60 field in the middle of the canvas, with a child label to show its text.
    // The prefix on each message tells the three kinds of event apart in one ordered list.
    InputField* MakeField() {
        RectTransform* rt = Panel("Field", CanvasObject, {300, 60});
        auto* field = rt->GetGameObject()->AddComponent<InputField>();
        field->TextComponent = Box("Text", rt->GetGameObject(), {280, 50})->GetGameObject()->AddComponent<Label>();
        field->onValueChanged.AddListener([this](const std::string& t) { Events.push_back("changed " + t); });
        field->onSubmit.AddListener([this](const std::string& t) { Events.push_back("submit " + t); });
        field->onEndEdit.AddListener([this](const std::string& t) { Events.push_back("end " + t); });
        return field;
    }
    // Starts empty in each test because gtest builds a new fixture object, but nothing clears it
    // within a test. A test that checks a later stage has to clear it first.
    std::vector<std::string> Events;
};

TEST_F(ControlsTest, InputFieldTypingStopsAtTheLimitAndSubmitEndsEditing) {
    InputField* field = MakeField();
    field->SetCharacterLimit(4);
    // The literal is split because a hex escape takes in as many hex digits as follow it: unsplit,
    // the c after \xA9 would be read as part of the escape.
    field->Type(
        "ab\xC3\xA9"
        "cdef");
    // The limit counts characters, not bytes: the accented letter takes two bytes, so the four
    // characters kept here are five bytes long.
    EXPECT_EQ(field->Text(),
              "ab\xC3\xA9"
              "c");
    // One notification comes per accepted character, carrying the whole text so far. The refused
    // d, e and f add none.
    EXPECT_EQ(Events, (std::vector<std::string>{"changed a", "changed ab", "changed ab\xC3\xA9",
                                                "changed ab\xC3\xA9"
                                                "c"}));
    EXPECT_EQ(field->TextComponent->VisibleText(),
              "ab\xC3\xA9"
              "c");

    Events.clear();
    // No click came before this: Type had already put the field into editing, which Submit needs.
    // The submit message must precede the end message.
    field->Submit();
    EXPECT_EQ(Events, (std::vector<std::string>{"submit ab\xC3\xA9"
                                                "c",
                                                "end ab\xC3\xA9"
                                                "c"}));
    EXPECT_FALSE(field->IsFocused());
    // Enter on a field nobody is editing does nothing.
    Events.clear();
    field->Submit();
    EXPECT_TRUE(Events.empty());
}

TEST_F(ControlsTest, InputFieldFiltersByContentType) {
    struct Case {
        InputContentType Type;
        bool Upper;
        const char* Typed;
        const char* Expected;
    };
    // Standard text drops the tab and the newline but keeps the tag. Alphanumeric drops the dash,
    // space and exclamation mark. An integer keeps a minus sign only at the front, so "-12-3a4"
    // loses its second dash and its letter and becomes "-1234".
    const std::vector<Case> cases = {
        {InputContentType::Standard, false, "Hi <b>\tthere\n", "Hi <b>there"},
        {InputContentType::Alphanumeric, false, "ab-12 c!", "ab12c"},
        {InputContentType::Alphanumeric, true, "code42x", "CODE42X"},
        {InputContentType::IntegerNumber, false, "-12-3a4", "-1234"},
    };
    for (const auto& c : cases) {
        // A new field per case keeps the filter settings and text of one case out of the next.
        // Both settings are in place before typing, since they act on characters as they arrive.
        InputField* field = MakeField();
        field->ContentType = c.Type;
        field->UpperCase = c.Upper;
        field->Type(c.Typed);
        EXPECT_EQ(field->Text(), c.Expected) << c.Typed;
        Destroy(field->GetGameObject());
    }
}

TEST_F(ControlsTest, InputFieldShowsPlayerTextWithoutMarkupAndCutsLongText) {
    InputField* field = MakeField();
    // Eight characters end in the middle of the closing tag: "<b>Tom</". The label must show that
    // same string, which proves that it treats the tag as plain text.
    field->SetCharacterLimit(8);
    field->SetText("<b>Tom</b> the builder");
    EXPECT_EQ(field->Text(), "<b>Tom</");
    EXPECT_EQ(field->TextComponent->VisibleText(), "<b>Tom</");
    // Setting the text in code sends a single notification with the shortened result, unlike
    // typing, which reports character by character.
    EXPECT_EQ(Events, (std::vector<std::string>{"changed <b>Tom</"}));
}

TEST_F(ControlsTest, ANonInteractableFieldTakesNoTyping) {
    InputField* field = MakeField();
    // The group sits on the field's own object, and its flag alone is enough to refuse both the
    // text and the focus.
    field->GetGameObject()->AddComponent<CanvasGroup>()->Interactable = false;
    field->Type("abc");
    EXPECT_EQ(field->Text(), "");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(ControlsTest, ClickingElsewhereEndsEditing) {
    InputField* field = MakeField();
    // Centred 500 units from the field, the toggle is clear of its 60 unit height, so the second
    // click lands on another control.
    Panel("Elsewhere", CanvasObject, {100, 100}, {0, 500})->GetGameObject()->AddComponent<Toggle>();
    EventSystem::ClickAt(FromCenter({0, 0}));
    EXPECT_TRUE(field->IsFocused());
    field->Type("x");
    EventSystem::ClickAt(FromCenter({0, 500}));
    EXPECT_FALSE(field->IsFocused());
    // Only the last entry is compared because typing has already added "changed x" before the end
    // message.
    EXPECT_EQ(Events.back(), "end x");
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto* group = Box("Tabs", CanvasObject, {300, 100})->GetGameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* t = Panel("Tab" + std::to_string(i), group->GetGameObject(), {50, 50}, {-100.0f + 100.0f * i, 0})
                      ->GetGameObject()
                      ->AddComponent<Toggle>();
        // State and group are set before the listener is added, so the setup leaves no entries in
        // changes. Tab 0 starts as the one that is on.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        // The index is captured by value because the loop variable changes and is gone by the time
        // of the click.
        t->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(t);
    }
    EXPECT_TRUE(toggles[2]->Click());
    // The group turns the old tab off before the new one reports that it is on. Tab 1 was already
    // off and stays silent.
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "2 on"}));
    changes.clear();
    // The last one on cannot be switched off by the player.
    toggles[2]->Click();
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(changes.empty());
    group->AllowSwitchOff = true;
    toggles[2]->Click();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesOnChangeOnly) {
    struct Case {
        float Min, Max;
        bool Whole;
        float Set;
        float Expected;
        float Normalized;
    };
    // The normalized value is the position within the range after clamping and rounding: 4.6
    // becomes 5, and 5 of 10 is 0.5; 3 between 2 and 4 is also 0.5. An empty range, 5 to 5, has no
    // width to divide by and must give 0.
    const std::vector<Case> cases = {
        {0, 10, false, 12, 10, 1}, {0, 10, false, -3, 0, 0}, {0, 10, true, 4.6f, 5, 0.5f},
        {2, 4, false, 3, 3, 0.5f}, {5, 5, false, 7, 5, 0},
    };
    for (const auto& c : cases) {
        auto* slider = Box("Slider", CanvasObject, {200, 20})->GetGameObject()->AddComponent<Slider>();
        slider->SetMaxValue(c.Max);
        slider->SetMinValue(c.Min);
        slider->SetWholeNumbers(c.Whole);
        std::vector<float> seen;
        slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
        slider->SetValue(c.Set);
        EXPECT_FLOAT_EQ(slider->Value(), c.Expected) << c.Set;
        EXPECT_FLOAT_EQ(slider->NormalizedValue(), c.Normalized) << c.Set;
        slider->SetValue(c.Set);
        // Repeating the same value must not notify again. The bound is at most one, not exactly
        // one, because a slider may already hold its clamped result when the listener is added.
        EXPECT_LE(seen.size(), 1u);
        Destroy(slider->GetGameObject());
    }
}

// A 400-wide slider at the centre of the screen with its fill stretched over it.
TEST_F(ControlsTest, APressAndADragOnASliderSetItsValueAlongTheFillArea) {
    RectTransform* bar = Panel("Volume", CanvasObject, {400, 40});
    auto* fill = Box("Fill", bar->GetGameObject(), {0, 0});
    fill->Stretch();
    auto* knob = Box("Knob", bar->GetGameObject(), {30, 30});
    auto* slider = bar->GetGameObject()->AddComponent<Slider>();
    slider->FillRect = fill;
    slider->HandleRect = knob;
    // Starting at the far end makes the first press a real change, and setting it silently keeps
    // the start value out of seen.
    slider->SetValueWithoutNotify(1);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // Presses at the first x, moves through the rest and lets go, with a frame after each step so
    // that the slider sees each position. The list must hold at least one x; a single one makes a
    // press without a drag.
    auto hold = [](int finger, std::vector<float> xs) {
        Input::BeginTouch(finger, FromCenter({xs.front(), 0}));
        Step();
        for (std::size_t i = 1; i < xs.size(); ++i) {
            Input::MoveTouch(finger, FromCenter({xs[i], 0}));
            Step();
        }
        Input::EndTouch(finger);
        Step();
    };

    // The bar runs from -200 to 200, so -100 lies 100 of 400 units along, which is 0.25. The
    // fill's right anchor follows the value, while both of the knob's x anchors move to it
    // together.
    hold(1, {-100});  // a quarter of the way along
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(knob->AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(knob->AnchorMax().x, 0.25f);
    hold(2, {-100, 0, 100, 600});  // dragged on past the right end
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    // The second hold begins at -100, where the value is already 0.25, so that press adds no
    // entry. The point at 600 is beyond the bar and is clamped to 1.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));

    slider->Interactable = false;
    // On an interactable slider these points would give 0 and 0.125, so an unchanged 1 shows that
    // both were ignored.
    hold(3, {-200, -150});
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "a slider that only shows a value takes no press";
}

}  // namespace
}  // namespace UiTest
