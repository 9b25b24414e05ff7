/*
 * Builds a small popup with a button, a cover and an input field, then works it through the driver
 * as a player or script would. Objects are found by path or name, and clicks and submits are
 * recorded in Clicks, so a test sees both what a driver call returned and whether a listener
 * really ran. The last test checks which alpha values and active states count as visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_driver.h"
#include "tests/platform/ui/ui_fixture.h"

namespace UiTest {
namespace {

// Canvas / Popup (group) / OkButton (button with a Caption label), with a Cover panel drawn over
// the button's top half, and an input field.
class UiDriverTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* popup = Box("Popup", CanvasObject, {800, 800})->GetGameObject();
        Group = popup->AddComponent<CanvasGroup>();
        RectTransform* ok = Panel("OkButton", popup, {200, 100}, {0, -200});
        Ok = ok->GetGameObject()->AddComponent<Button>();
        Ok->onClick.AddListener([this] { Clicks.push_back("ok"); });
        Box("Caption", ok->GetGameObject(), {180, 80})
            ->GetGameObject()
            ->AddComponent<Label>()
            ->SetText("<b>Ok</b> <sprite index=[2]>");
        // The button spans -250 to -150 in y and the cover -200 to -140, so the cover's lower edge
        // runs through the button's centre. It is created after the button, which places it on
        // top.
        Panel("Cover", popup, {400, 60}, {0, -170});
        RectTransform* field = Panel("Name", popup, {300, 60}, {0, 200});
        auto* input = field->GetGameObject()->AddComponent<InputField>();
        input->onSubmit.AddListener([this](const std::string& t) { Clicks.push_back("submit " + t); });
    }
    CanvasGroup* Group = nullptr;
    Button* Ok = nullptr;
    std::vector<std::string> Clicks;
};

TEST_F(UiDriverTest, FindsByPathAndByName) {
    EXPECT_EQ(UiDriver::Find("Canvas/Popup/OkButton"), Ok->GetGameObject());
    EXPECT_EQ(UiDriver::Resolve("OkButton"), Ok->GetGameObject());
    EXPECT_EQ(UiDriver::Get<Button>("Canvas/Popup/OkButton"), Ok);
    EXPECT_EQ(UiDriver::Find("Canvas/Popup/Missing"), nullptr);
    EXPECT_EQ(UiDriver::Find("Nowhere/Popup"), nullptr);
    // The text comes from the button's Caption child, with bold tags removed and the sprite tag
    // turned into readable text.
    EXPECT_EQ(UiDriver::LabelText("Canvas/Popup/OkButton"), "Ok [sprite 2]");
}

TEST_F(UiDriverTest, HitTestClicksRespectWhatCoversTheButtonDirectClicksDoNot) {
    // The centre of the button lies under the cover (its top half); the bottom half is free.
    EXPECT_FALSE(UiDriver::Click("Canvas/Popup/OkButton", ClickMode::HitTest));
    EXPECT_TRUE(Clicks.empty());
    EXPECT_TRUE(UiDriver::Click("Canvas/Popup/OkButton", ClickMode::Direct));
    EXPECT_EQ(Clicks, (std::vector<std::string>{"ok"}));

    Destroy(UiDriver::Find("Canvas/Popup/Cover"));
    Clicks.clear();
    // Caption has no button of its own, so the click has to reach the one on its parent.
    EXPECT_TRUE(UiDriver::Click("Canvas/Popup/OkButton/Caption"));
    EXPECT_TRUE(UiDriver::Tap("Canvas/Popup/OkButton"));
    // One entry comes from the click and one from the tap.
    EXPECT_EQ(Clicks, (std::vector<std::string>{"ok", "ok"}));

    // The group sits on the popup above the button, and switching it off must block both click
    // modes.
    Group->Interactable = false;
    Clicks.clear();
    EXPECT_FALSE(UiDriver::Click("OkButton", ClickMode::Direct));
    // The result is ignored here; what counts is that the listener did not run.
    UiDriver::Click("OkButton", ClickMode::HitTest);
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(UiDriverTest, TypesIntoAFieldAndSubmits) {
    EXPECT_TRUE(UiDriver::TypeInto("Canvas/Popup/Name", "Ada", true));
    EXPECT_EQ(Clicks, (std::vector<std::string>{"submit Ada"}));
    // The button has no input field, so there is nothing to type into.
    EXPECT_FALSE(UiDriver::TypeInto("Canvas/Popup/OkButton", "x"));
}

TEST_F(UiDriverTest, VisibilityNeedsAnActiveHierarchyAndSomeAlpha) {
    struct Case {
        const char* Name;
        float GroupAlpha;
        float ImageAlpha;
        bool PopupActive;
        bool Expected;
    };
    // Group and image alpha multiply: 0.5 * 0.5 = 0.25 still counts as visible, while a 0 in
    // either hides the button.
    const std::vector<Case> cases = {
        {"shown", 1, 1, true, true},
        {"faded group", 0, 1, true, false},
        {"half faded", 0.5f, 0.5f, true, true},
        {"transparent image", 1, 0, true, false},
        {"hidden parent", 1, 1, false, false},
    };
    // Each case sets all three inputs, so nothing carries over from the one before.
    for (const auto& c : cases) {
        Group->Alpha = c.GroupAlpha;
        Ok->GetGameObject()->GetComponent<Image>()->Color.a = c.ImageAlpha;
        Group->GetGameObject()->SetActive(c.PopupActive);
        EXPECT_EQ(UiDriver::IsVisible("Canvas/Popup/OkButton"), c.Expected) << c.Name;
    }
    EXPECT_FALSE(UiDriver::IsVisible("Canvas/Popup/Missing"));
}

}  // namespace
}  // namespace UiTest
