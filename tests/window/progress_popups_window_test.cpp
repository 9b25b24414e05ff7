/*
 * Runs the whole game loop from inside a test and drives it by frame number. Each test registers
 * an input-phase hook before starting the loop; the hook waits for the HUD, notes that frame as
 * its start and carries out its steps at fixed distances from it. Its findings go into local
 * variables of the test body, which are checked once the loop has returned. A table of cases tells
 * the parameterised test what to set up, what to click and which object must then be active, while
 * the second test has its own script of clicks.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "game/architecture/backend/backend.h"
#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/time_manager.h"
#include "game/creatures/creature_factory.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/growth_slot.h"
#include "game/creatures/xp.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/mail.h"
#include "game/inventory/mailbox_manager.h"
#include "game/inventory/resource_reward.h"
#include "game/program/game_loop.h"
#include "game/screens/progress/furniture_shop_view.h"
#include "game/ui/screen_opener.h"
#include "game/vocabulary/view_data.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "platform/core/clock.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/player_prefs.h"
#include "platform/runtime/runtime.h"
#include "platform/services/services.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_driver.h"
#include "window/window_fixture.h"

// Each progress popup drawn in the portrait window over a returning player's workshop, opened by a
// click on its HUD button where it has one. IDLE_SHOT_DIR keeps a copy of each picture for a look by eye.

namespace {

using Architecture::Core::GameLoop;
using Architecture::Core::ProgramOptions;

// SDL counts y down from the top while the UI counts up from the bottom, so y is flipped: in a
// window 800 high, a point at y 700 becomes 100. SDL_PushEvent copies the event, so the local may
// go out of scope.
void PushMouse(Uint32 type, Platform::Vector2 screen) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<int>(screen.x);
    event.button.y = static_cast<int>(static_cast<float>(Platform::Screen::Height()) - screen.y);
    SDL_PushEvent(&event);
}

struct PopupCase {
    // Serves both as the test's suffix and as the picture's file name, so it must be unique and
    // keep to letters and digits, which gtest accepts.
    const char* Name;
    // The object that must be active 100 frames after the start; it need not belong to the screen
    // that holds the button.
    const char* Root;
    // A HUD button clicked with the mouse; none opens the popup directly with `Opened`.
    const char* HudButton;
    // Runs once, on the first frame the HUD is found, which leaves 60 frames for a screen it opens
    // to be ready before the click. An empty function is skipped.
    std::function<void()> Prepare;
};

void AnnounceBubble() {
    // The 10 is the experience the bubble carries, and the clicked-bubble test expects exactly
    // that gain, so the two numbers must change together.
    Architecture::Signals::SignalRegistry::Get<Architecture::Signals::SpawnXpBoost>().Dispatch(
        Platform::Vector3{1, 0, 0}, 10);
}

void SendMail() {
    auto mail = std::make_shared<Mailbox::Mail>();
    mail->Header = "A gift from the guild";
    mail->Message = "Seeds for the garden beds";
    mail->Reward = std::make_shared<Inventory::ResourceReward>(Inventory::ResourceType::UnlockCurrency, 300);
    Architecture::Engine::Interface()->GetSystem<Mailbox::MailboxManager>()->AddMail(mail);
}

// The cosmetics on offer, the restock time passed during this run (the timed restock waits for
// the next start), so the countdown counts up.
void OpenCosmeticsWithRestockPassed() {
    auto* architecture = Architecture::Engine::Interface();
    architecture->GetSystem<World::Workshop>()->ShopRestockTime =
        Architecture::Core::TimeManager::LastValidatedServerTime();
    // A creature to wear the preview.
    architecture->GetSystem<Creatures::CreatureManager>()->AddCreature(
        Creatures::CreatureFactory::CreateNew(nullptr, nullptr));
    UI::ScreenOpener::Open("FurnitureShopView");
    // Find may give null or a view of another type; the cast yields null for both, and the filter
    // is then skipped.
    if (auto* shop = dynamic_cast<UI::FurnitureShopView*>(UI::ScreenOpener::Find("FurnitureShopView")))
        shop->FilterCosmetics();
}

// A grow station growing a creature, opened with too few gems to finish it.
void OpenGrowingSlot() {
    auto* architecture = Architecture::Engine::Interface();
    auto station =
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            "GrowStation");
    // The station is placed before slot 0 is asked for, and growth begins before the popup opens,
    // so the popup meets a creature that is already growing.
    architecture->GetSystem<World::WorldManager>()->AddStructure({0, -1, 0}, station);
    // This popup, if found, is closed so that it does not stay open together with the station's
    // popup when the button is clicked.
    if (auto* reveal = UI::ScreenOpener::Find("CreatureUnlockPopup")) reveal->Close();
    architecture->GetSystem<Creatures::CreatureManager>()->GetGrowthSlot(0)->BeginGrowth(1440);
    UI::ScreenOpener::Open("GrowStationPopup");
}

// Parameterised for TEST_P, yet also used by a plain TEST_F below, which has no parameter: calling
// GetParam in shared set-up code would fail there.
class ProgressPopupsWindowTest : public TestSupport::WindowRunFixtureOf<::testing::TestWithParam<PopupCase>> {};

TEST_P(ProgressPopupsWindowTest, ThePopupIsDrawnInThePortraitWindow) {
    const PopupCase& popup = GetParam();
    auto& runtime = Platform::Runtime::Current();
    std::int64_t start = -1;
    Platform::Vector2 clickAt{};
    bool shown = false;
    // The hook holds references to the locals above, so the loop must run from this same function
    // while they are alive. Steps compare frames with ==, so a step whose frame passes while the
    // HUD cannot be found is not made up later.
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&](float) {
        if (!Platform::UiDriver::Find("Canvas/HUD/SafeArea")) return;
        const std::int64_t frame = runtime.FrameCount();
        if (start < 0) {
            start = frame;
            if (popup.Prepare) popup.Prepare();
        } else if (frame == start + 60) {
            if (!popup.HudButton) return;
            // The point is kept for the release, so both halves of the click land on the same spot
            // even if the button moves in the two frames between.
            clickAt = Platform::UiDriver::CenterOf(Platform::UiDriver::Find(popup.HudButton));
            PushMouse(SDL_MOUSEBUTTONDOWN, clickAt);
        } else if (frame == start + 62 && popup.HudButton) {
            PushMouse(SDL_MOUSEBUTTONUP, clickAt);
        } else if (frame == start + 100) {
            // Sampled 38 frames after the release. With 180 frames in the run, a HUD that first
            // appears after about frame 80 leaves this step unreached, and `shown` stays false.
            auto* root = Platform::UiDriver::Find(popup.Root);
            shown = root && root->ActiveInHierarchy();
        }
    });
    const std::string shot = (_folder / (std::string(popup.Name) + ".png")).string();
    ProgramOptions options;
    std::string error;
    ASSERT_TRUE(ProgramOptions::TryParse({"--frames", "180", "--age", "30", "--data-dir",
                                          TestSupport::ReturningPlayerFolder(_folder / "data"), "--screenshot", shot},
                                         options, error))
        << error;
    ASSERT_EQ(GameLoop::Run(options), 0);
    // Only an expectation, so that a popup that failed to open still has its picture checked and
    // kept.
    EXPECT_TRUE(shown) << popup.Root << " was not open";
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 450);
    EXPECT_EQ(picture->h, 800);
    SDL_FreeSurface(picture);
    // Unset, the variable gives null and nothing is copied. The folder must already exist, because
    // copy_file throws otherwise.
    if (const char* keep = std::getenv("IDLE_SHOT_DIR"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / (std::string(popup.Name) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
}

// Buttons inside another popup need that popup opened by Prepare first: the Credits case opens the
// settings, then clicks the button in them. In the GrowStationShortOfGems case the button is on
// the station's popup but the expected root is the shop's, since a finish the player cannot pay
// for must lead there.
INSTANTIATE_TEST_SUITE_P(
    Popups, ProgressPopupsWindowTest,
    ::testing::Values(
        PopupCase{"Challenges", "Canvas/ChallengePopupUI/Root", "Canvas/HUD/SafeArea/ButtonBar/ChallengesButton", {}},
        PopupCase{"RewardTrack", "Canvas/WorkshopRewardPopup/Root", "Canvas/WorkshopLevel/LevelButton", {}},
        PopupCase{"TreasureChest", "Canvas/TreasureChestUI/Root", "Canvas/HUD/SafeArea/SideColumn/ChestButton", {}},
        PopupCase{"Settings", "Canvas/SettingsPopupUI/Root", "Canvas/HUD/SafeArea/SideColumn/SettingsButton",
                  [] { Platform::PlayerPrefs::SetFloat("BGMVolume", 0.4f); }},
        PopupCase{"PrivacyChoices", "Canvas/ConsentScreen/Root",
                  "Canvas/SettingsPopupUI/Root/Panel/PrivacyChoicesButton",
                  [] { UI::ScreenOpener::Open("SettingsPopupUI"); }},
        PopupCase{"UnlinkQuestion", "Canvas/ConfirmationPopup/Root", "Canvas/SettingsPopupUI/Root/Panel/UnlinkButton",
                  [] { UI::ScreenOpener::Open("SettingsPopupUI"); }},
        PopupCase{"XpBubble", "XpBubbleCanvas/XpClickerPopup", nullptr, AnnounceBubble},
        PopupCase{"Redeem", "Canvas/RedeemPopup/Root", nullptr, [] { UI::ScreenOpener::Open("RedeemPopup"); }},
        PopupCase{"FurnitureShop", "Canvas/FurnitureShopView/Root", "Canvas/HUD/SafeArea/ButtonBar/ShopButton", {}},
        PopupCase{"PackShop", "Canvas/ShopView/Root", "Canvas/HUD/SafeArea/SideColumn/GemShopButton", {}},
        PopupCase{"Mailbox", "Canvas/MailboxPopup/Root", "Canvas/HUD/SafeArea/ButtonBar/MailButton", SendMail},
        PopupCase{"OfflineEarnings", "Canvas/IdleGoldPopupUI/Root", nullptr,
                  [] { UI::ScreenOpener::Open("IdleGoldPopupUI", ScreenManager::ViewData(12345)); }},
        PopupCase{"Credits", "Canvas/CreditPopup/Root", "Canvas/SettingsPopupUI/Root/Panel/CreditsButton",
                  [] { UI::ScreenOpener::Open("SettingsPopupUI"); }},
        PopupCase{"FurnitureShopCosmetics", "Canvas/FurnitureShopView/Root", nullptr, OpenCosmeticsWithRestockPassed},
        PopupCase{"FurnitureShopPreview", "Canvas/CosmeticsPreviewPopup/Root",
                  "Canvas/FurnitureShopView/Root/Panel/ShopList/ScrollView/Content/PurchaseRow/PreviewButton",
                  OpenCosmeticsWithRestockPassed},
        PopupCase{"GrowStationShortOfGems", "Canvas/ShopView/Root",
                  "Canvas/GrowStationPopup/Root/Panel/Slot0/InProgress/FinishImmediatelyButton", OpenGrowingSlot},
        PopupCase{"GemInfo", "Canvas/InfoPopup/Root", "Canvas/HUD/SafeArea/GemCounter", {}},
        PopupCase{"CollectReward", "Canvas/CollectRewardPopup/Root", nullptr,
                  [] {
                      UI::ScreenOpener::Open("CollectRewardPopup",
                                             ScreenManager::ViewData(std::make_shared<Inventory::ResourceReward>(
                                                 Inventory::ResourceType::UnlockCurrency, 300)));
                  }}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// The shipped game in its window: a bubble clicked with the mouse pays its experience, and the
// copied player id reaches the desktop's clipboard.
TEST_F(ProgressPopupsWindowTest, AClickedBubblePaysAndTheCopiedIdReachesTheDesktopClipboard) {
    auto& runtime = Platform::Runtime::Current();
    std::int64_t start = -1;
    // If the hook never reaches its readings, both stay -1, and the check of -1 against -1 + 10
    // fails instead of passing by accident.
    int xpBefore = -1, xpAfter = -1;
    std::string copied, id;
    auto click = [](const char* path) {
        const auto at = Platform::UiDriver::CenterOf(Platform::UiDriver::Find(path));
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        PushMouse(SDL_MOUSEBUTTONUP, at);
    };
    auto xp = [] { return Architecture::Engine::Interface()->GetSystem<World::Workshop>()->Xp->TotalXp; };
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&](float) {
        if (!Platform::UiDriver::Find("Canvas/HUD/SafeArea")) return;
        const std::int64_t frame = runtime.FrameCount();
        if (start < 0) {
            start = frame;
            AnnounceBubble();
        } else if (frame == start + 10) {
            // Read before the click is queued, so the bubble's pay cannot be in it already; the
            // second reading comes ten frames later.
            xpBefore = xp();
            click("XpBubbleCanvas/XpClickerPopup");
        } else if (frame == start + 20) {
            xpAfter = xp();
            UI::ScreenOpener::Open("SettingsPopupUI");
        } else if (frame == start + 40) {
            click("Canvas/SettingsPopupUI/Root/Panel/PlayerRow/CopyButton");
        } else if (frame == start + 50) {
            id = Architecture::Core::Backend::PlayerId();
            copied = Platform::Services::Clipboard().Text();
        }
    });
    ProgramOptions options;
    std::string error;
    const std::string data = TestSupport::ReturningPlayerFolder(_folder / "data");
    ASSERT_TRUE(ProgramOptions::TryParse({"--frames", "300", "--age", "30", "--data-dir", data}, options, error))
        << error;
    ASSERT_EQ(GameLoop::Run(options), 0);
    // An exact gain: experience from any other source in those ten frames would fail the test as
    // well.
    EXPECT_EQ(xpAfter, xpBefore + 10);
    // Without this, two empty strings would count as equal even if the copy had never happened.
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(copied, id);
}

}  // namespace
