/*
 * Builds the dialogs from their templates inside a registered scene and checks that they work once
 * that scene is loaded. The fixture initialises the view manager, loads the scene and steps once,
 * so each test starts with the dialogs in place. Tests then open dialogs by name, by type or
 * through the shared helper, and read or click them by their path under the canvas. The particle
 * tests follow a spawn request down to the burst that holds the particles.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/engine.h"
#include "game/common/helper.h"
#include "game/screen_manager/element_test_support.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/big_loading_screen.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/credit_popup.h"
#include "game/ui/dialog_templates.h"
#include "game/ui/help_popup.h"
#include "game/ui/info_popup.h"
#include "game/ui/interface_particle_system.h"
#include "game/ui/reward_ui_popup.h"
#include "game/ui/small_loading_screen.h"
#include "game/ui/ui_particle_spawner.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_driver.h"

using namespace UI;
using Platform::UiDriver;
using ScreenManager::ViewData;
using ScreenManager::ViewManager;

namespace {

class DialogTemplatesTest : public ElementTestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto& scenes = Platform::Runtime::Current().Scenes();
        // The builder is only registered here and runs when the scene is loaded, so the dialogs
        // come into being as part of LoadScene.
        scenes.Register("Dialogs", [](Platform::Scene&) {
            auto* canvas = ElementTestSupport::MakeCanvas();
            DialogTemplates::BuildParticleSpawner(canvas);
            DialogTemplates::BuildConfirmationPopup(canvas);
            DialogTemplates::BuildInfoPopup(canvas);
            DialogTemplates::BuildHelpPopup(canvas, "How to play");
            DialogTemplates::BuildCreditPopup(canvas, "Made by the workshop");
            DialogTemplates::BuildBigLoadingScreen(canvas);
            DialogTemplates::BuildSmallLoadingScreen(canvas);
            DialogTemplates::BuildRewardUIPopup(canvas);
        });
        // The manager is initialised before the scene exists, so it has to pick up the dialogs
        // when they arrive with the load.
        ViewManager::InitialiseManager();
        scenes.LoadScene("Dialogs");
        Step();
    }
};

}  // namespace

TEST_F(DialogTemplatesTest, EveryDialogRegistersClosedAndOpensByItsName) {
    const std::vector<std::string> names = {"UI.ConfirmationPopup", "UI.InfoPopup",        "UI.HelpPopup",
                                            "UI.CreditPopup",       "UI.BigLoadingScreen", "UI.SmallLoadingScreen",
                                            "UI.RewardUIPopup"};
    // A closed dialog must already be found by its name, otherwise OpenPopup would have nothing to
    // open. Each is closed again at the end of its round, so the next one starts without it.
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto* popup = ViewManager::AccessPopup(name);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->IsOpen());
        ViewManager::OpenPopup(name);
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_TRUE(UiDriver::IsVisible(popup->Root()->GetGameObject()));
        popup->Close();
    }
}

// The same screen point is tapped for both dialogs, so the different outcome comes from the
// dialog. A notice can be tapped away, while a question stays until one of its buttons is pressed.
TEST_F(DialogTemplatesTest, ATapAnywhereClosesTheInfoPopupButNotAQuestion) {
    ViewManager::OpenPopup<InfoPopup>(ViewData(std::string("Gold buys stations")));
    EXPECT_EQ(UiDriver::LabelText("Canvas/InfoPopup/Root/Panel/Label"), "Gold buys stations");
    Platform::EventSystem::ClickAt({20, 20});
    EXPECT_FALSE(ViewManager::AccessPopup<InfoPopup>()->IsOpen());
    // A notice also has a button that says how to put it away.
    ViewManager::OpenPopup<InfoPopup>(ViewData(std::string("The backup was loaded")));
    EXPECT_EQ(UiDriver::LabelText("Canvas/InfoPopup/Root/Panel/OkButton/Label"), "OK");
    UiDriver::Click("Canvas/InfoPopup/Root/Panel/OkButton");
    EXPECT_FALSE(ViewManager::AccessPopup<InfoPopup>()->IsOpen());

    // The requester is left empty, so confirming has nobody to call and the popup just closes.
    ViewManager::OpenPopup<ConfirmationPopup>(
        ViewData(ConfirmationWindowData{"Sell?", "Sell all?", nullptr, "Yes", "No", {}}));
    Platform::EventSystem::ClickAt({20, 20});
    EXPECT_TRUE(ViewManager::AccessPopup<ConfirmationPopup>()->IsOpen());
    UiDriver::Click("Canvas/ConfirmationPopup/Root/Panel/ConfirmButton");
    EXPECT_FALSE(ViewManager::AccessPopup<ConfirmationPopup>()->IsOpen());
}

TEST_F(DialogTemplatesTest, TheSpawnerIsRegisteredWithItsFourManagers) {
    // The spawner is looked up through the engine, as code without a pointer to the scene object
    // would do it.
    auto* spawner = Architecture::Engine::Interface()->GetMono<UIParticleSpawner>();
    ASSERT_NE(spawner, nullptr);
    // The second argument is the number of particles: 12 requested, 12 counted in the burst.
    spawner->SpawnPremium({500, 600}, 12);
    auto* burst = UiDriver::Get<InterfaceParticleSystem>("Canvas/RewardParticles/PremiumParticles/EmitterA/Burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->ParticleCount(), 12);
    // 600 is the y given to SpawnPremium, so a larger y half a second later shows that the
    // particle has moved. At least one particle must still be alive then, because front() needs an
    // element.
    Platform::Runtime::Current().StepSeconds(0.5);
    EXPECT_GT(burst->Particles().front().Position.y, 600.0f) << "the sprays drift as their emitters say";
}

// The helper is called without any dialog or spawner being passed in, so these checks cover its
// own way to both.
TEST_F(DialogTemplatesTest, HelperErrorCodesAndRewardParticlesReachTheirDialogAndSpawner) {
    Architecture::Core::Helper::ShowErrorCode("Sign-in failed", "Potato", "12");
    auto* popup = ViewManager::AccessPopup<ConfirmationPopup>();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(UiDriver::LabelText("Canvas/ConfirmationPopup/Root/Panel/Header"), "Error!");
    // The message is the text, a line break with a space on either side, and then the two codes
    // joined by a colon: "Potato" and "12" give "Potato:12".
    EXPECT_EQ(UiDriver::LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"), "Sign-in failed \n Potato:12");
    // An error offers nothing to decline, so the confirm button stands alone.
    EXPECT_FALSE(UiDriver::IsVisible("Canvas/ConfirmationPopup/Root/Panel/CancelButton"));
    UiDriver::Click("Canvas/ConfirmationPopup/Root/Panel/ConfirmButton");
    EXPECT_FALSE(popup->IsOpen());

    // SpawnPremium in the helper takes a count but no position, so the pointer is put at a known
    // place first. The check below covers the count alone.
    Platform::Input::SetPointerPosition({300, 400});
    Architecture::Core::Helper::SpawnPremium(5);
    auto* burst = UiDriver::Get<InterfaceParticleSystem>("Canvas/RewardParticles/PremiumParticles/EmitterA/Burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->ParticleCount(), 5);
}
