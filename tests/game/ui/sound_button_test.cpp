/*
 * Checks that a button's sound follows the click itself and not the button's own action. The
 * fixture puts an image, a button and the sound component on one object, counts the button's
 * callbacks and reads the played sounds back from the audio manager. Comparing the two shows when
 * a sound plays without the action.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screen_manager/element_test_support.h"
#include "game/ui/sound_button.h"
#include "platform/audio/audio_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_driver.h"

using UI::SoundButton;

namespace {

class SoundButtonTest : public ElementTestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The list of played sounds is shared by the whole process, so it is emptied before each
        // test.
        Platform::AudioManager::Reset();
        auto* canvas = ElementTestSupport::MakeCanvas();
        object = ElementTestSupport::MakeRect("Buy", canvas);
        object->AddComponent<Platform::Image>();
        button = object->AddComponent<Platform::Button>();
        button->onClick.AddPersistentListener([this] { ++clicks; });
        sound = object->AddComponent<SoundButton>();
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& s : Platform::AudioManager::Played()) {
            // Reading the names also checks that each sound was played at full volume.
            EXPECT_FLOAT_EQ(s.Volume, 1.0f);
            names.push_back(s.Name);
        }
        return names;
    }
    Platform::GameObject* object = nullptr;
    Platform::Button* button = nullptr;
    SoundButton* sound = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(SoundButtonTest, EveryClickPlaysItsSoundEvenOnANonInteractableButton) {
    Platform::UiDriver::Click(object);
    // From here the button ignores clicks while the sound component still hears them: two sounds,
    // "click" by default and then "coins", but one callback.
    button->SetInteractable(false);
    sound->SoundToPlay = "coins";
    Platform::UiDriver::Click(object);
    EXPECT_EQ(Played(), (std::vector<std::string>{"click", "coins"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SoundButtonTest, AGroupThatStopsBlockingInputSilencesIt) {
    // With raycasts off for the group, the click does not reach the object, so even the sound
    // stays out.
    object->AddComponent<Platform::CanvasGroup>()->BlocksRaycasts = false;
    Platform::UiDriver::Click(object);
    EXPECT_TRUE(Played().empty());
}
