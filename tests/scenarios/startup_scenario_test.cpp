// The program's start-up from the boot scene to the running workshop, on fresh and reused data
// folders, online and offline, with the age gate answered by a player or left waiting.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/notification_manager.h"
#include "game/architecture/save_system.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/tick_manager.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/program/boot_scene.h"
#include "game/program/boot_sequence.h"
#include "game/program/bootstrap.h"
#include "game/ui/screen_opener.h"
#include "game/vocabulary/game_constants.h"
#include "game/world/grid_link.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/assets/asset_loader.h"
#include "platform/core/log.h"
#include "platform/persistence/player_prefs.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_driver.h"
#include "platform/world/camera.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

using Architecture::Core::Bootstrap;
using Architecture::Core::GameConstants;
using Architecture::Core::StartupStage;
using Platform::PlayerPrefs;

// Keeps the inherited AutoBoot, so SetUp has already played the start-up when a test body begins,
// and each body opens in the running workshop on a sandbox of its own.
class StartupScenario : public TestSupport::MainSceneFixture {
protected:
    // Asks the runtime anew on each call, because Restart resets it and a scene pointer kept from
    // before would belong to the earlier run.
    static Platform::Scene* Active() { return Platform::Runtime::Current().Scenes().ActiveScene(); }
    static bool Scheduled(int identifier, const Platform::FakeNotificationsService& service) {
        for (const auto& notification : service.Scheduled())
            if (notification.Identifier == identifier) return true;
        return false;
    }
};

TEST_F(StartupScenario, AFirstOnlineStartSignsInFetchesSettingsAndReachesTheWorkshopWithTheClockRunning) {
    // SetUp drops what Boot returns, and Boot's own check is not fatal, so the body would still
    // run after a failed start; this stops it there.
    ASSERT_TRUE(IsRunning());
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->Name(), "MainScene");
    EXPECT_EQ(Find("Bootstrap"), nullptr) << "the boot scene is gone";

    EXPECT_TRUE(Services().Authentication->IsSignedIn());
    // The count the second start builds on: one fetch for each online start.
    EXPECT_EQ(Services().RemoteSettings->FetchReplies.Calls(), 1);
    // Holds although the stored answer below is 1. The preference is written after the analytics
    // step has passed, so a yes given on the first start first takes effect on the next one.
    EXPECT_FALSE(Services().Analytics->IsCollecting()) << "the age is asked only after the analytics step";
    EXPECT_FALSE(Services().Notifications->Scheduled().empty()) << "the idle reminder";
    EXPECT_EQ(PlayerPrefs::GetInt(GameConstants::HASKASKEDFORAGE), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(GameConstants::ALLOWSANALYTICS), 1) << "an adult's answer";
    EXPECT_EQ(PlayerPrefs::GetInt(GameConstants::ISUNDERAGE), 0);

    EXPECT_TRUE(System<Architecture::Core::TickManager>().HasBegun());
    EXPECT_NE(Platform::Camera::Main(), nullptr);
    EXPECT_NE(Find("World/Grid"), nullptr);
    EXPECT_NE(Find("Canvas/ConfirmationPopup"), nullptr);
    EXPECT_EQ(Platform::Runtime::Current().TargetFrameRate, 60);
    EXPECT_TRUE(Platform::Runtime::Current().ScreenSleepDisabled);

    // The persistent helpers outlive the boot scene.
    const auto& persistent = Platform::Runtime::Current().Scenes().PersistentScene();
    // Only the presence of the four names is checked, so neither the order of the persistent roots
    // nor further ones among them can fail the test.
    std::vector<std::string> names;
    for (auto* root : persistent.RootObjects()) names.push_back(root->Name);
    for (const char* expected : {"NotificationManager", "LowMemoryManagement", "DefinitionLibrary", "SaveOnQuit"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
}

// Restart leaves the sandbox alone, so the answer stored by the first start is there when the
// second one comes to its analytics step.
TEST_F(StartupScenario, TheSecondStartAsksNoAgeAndStartsAnalyticsForAnAdult) {
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(Services().Analytics->IsCollecting());
    // Two is reached only when both starts use the same fake services. A fresh set would begin
    // counting again and show 1.
    EXPECT_EQ(Services().RemoteSettings->FetchReplies.Calls(), 2);
}

// Follows one build from the grid to the scene: AddStructure returns the station, the grid link
// must hold an object for its cell, and that object must stand at the cell's place and lead back
// to the station.
TEST_F(StartupScenario, ABuiltStationIsMirroredLinkedAndProducesOnTheFloor) {
    auto& world = System<World::WorldManager>();
    const auto definition =
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            "EtherProductionStation");
    ASSERT_NE(definition, nullptr);
    const World::GridCell cell{0, -1, 0};
    auto station = world.AddStructure(cell, definition);
    ASSERT_NE(station, nullptr);
    auto* link = Platform::UiDriver::Get<World::GridLink>("Grid");
    ASSERT_NE(link, nullptr);
    auto* object = link->StationObjectAt(cell);
    ASSERT_NE(object, nullptr);
    // The name joins the cell and the station's display name, which is not the asset name the
    // definition was fetched by: EtherProductionStation appears here as Ether Still.
    EXPECT_EQ(object->Name, "(0, -1, 0)_Ether Still");
    EXPECT_EQ(object->GetTransform().Position(), world.GridToWorld(cell));
    ASSERT_NE(object->GetComponent<World::WorldStation>(), nullptr);
    // Compares pointers, so the component must refer to the very station AddStructure returned and
    // not to an equal copy.
    EXPECT_EQ(object->GetComponent<World::WorldStation>()->GetStation(), station);
}

// Plays the production loop end to end: build, staff, let time pass, and count the items announced
// for the tray.
TEST_F(StartupScenario, AStaffedStationBuiltOnTheFloorProducesForTheTray) {
    auto& world = System<World::WorldManager>();
    const auto definition =
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            "EtherProductionStation");
    auto station = world.AddStructure({1, -1, 0}, definition);
    ASSERT_NE(station, nullptr);
    auto& roster = System<Creatures::CreatureManager>();
    // Has to be fatal, since front() on an empty roster would be undefined.
    ASSERT_FALSE(roster.AllCreatures().empty()) << "building it rolled its creature";
    station->AssignCreature(roster.AllCreatures().front());
    // Set by hand because the fixture's boot destroys the tutorial object instead of playing it to
    // its end.
    System<World::Workshop>().HasCompletedTutorial = true;
    int items = 0;
    // Only the number of signals matters, so both arguments are ignored. The lambda writes to the
    // local counter by reference and must not be called once this body has ended.
    auto tray = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::AddItemToTray>().AddListener(
        [&](const auto&, std::int32_t) { ++items; });
    // Time for three crafts and a second over: a craft time of 10 seconds plays 31. Asking for
    // only two items leaves room for one craft that starts late.
    StepSeconds(station->GetTotalCraftTime(station->CurrentLevel) * 3 + 1);
    EXPECT_GE(items, 2);
}

// A staffed station is saved, the clock is moved on by 90 minutes across a restart, and the next
// start must log the gold earned meanwhile.
TEST_F(StartupScenario, ComingBackAfterTimeAwayOffersTheOfflineGold) {
    auto& world = System<World::WorldManager>();
    const auto definition =
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            "EtherProductionStation");
    auto station = world.AddStructure({1, -1, 0}, definition);
    ASSERT_NE(station, nullptr);
    station->AssignCreature(System<Creatures::CreatureManager>().AllCreatures().front());
    System<World::Workshop>().HasCompletedTutorial = true;
    // The restart discards the running systems, so the staffed station has to be in the data
    // folder first; saving is unblocked before Save so that the request is not held back.
    System<Architecture::Core::SaveSystem>().UnblockSaving();
    System<Architecture::Core::SaveSystem>().Save();
    // Read before the restart, while the station still belongs to the running world.
    const int perMinute = station->EarningsPerMinute(station->CurrentLevel);

    // Opened before the restart, because the line is logged while the second start is under way.
    Platform::LogCapture log;
    // The false keeps the fake services. The 90 minutes go into the clock offset alone, so no
    // frames are played for them.
    ASSERT_TRUE(Restart(false, std::chrono::minutes(90)));
    // Of the 90 minutes away 60 are credited, at a sixth of the normal earnings. Multiplying first
    // keeps the integer division from losing gold: 7 a minute gives 420 / 6 = 70, whereas 7 / 6
    // first would give 60.
    const int expected = 60 * perMinute / 6;
    EXPECT_TRUE(log.Contains(fmt::format("Offline for 60, earning {0} gold", expected))) << expected;
}

// Scripts no age, so the gate stays open until a test types one. AutoBoot has to be off with it,
// since Boot would use up its frames waiting for the workshop and report a failure.
class FirstStartWithoutAnswer : public TestSupport::MainSceneFixture {
protected:
    bool AutoBoot() const override { return false; }
    std::optional<int> Age() const override { return std::nullopt; }
};

TEST_F(FirstStartWithoutAnswer, WaitsAtTheAgeGateUntilThePlayerConfirmsAnAge) {
    // StartBoot plays a fixed number of frames and expects nothing of them, so the start can be
    // looked at while it is still held at the gate.
    StartBoot(120);
    EXPECT_EQ(Bootstrap::Stage(), StartupStage::AtAgeGate);
    EXPECT_TRUE(IsShown("BootCanvas/AgeGate/Root"));
    EXPECT_FALSE(System<Architecture::Core::TickManager>().HasBegun());
    EXPECT_EQ(Platform::Runtime::Current().Scenes().ActiveScene()->Name(), "Boot");

    // Nothing but a positive age lets the player on.
    const std::string field = "BootCanvas/AgeGate/Root/Panel/AgeInput";
    const std::string button = "BootCanvas/AgeGate/Root/Panel/ContinueButton";
    // First refusal: the field is still empty. The second is a typed 0, and each time the gate
    // must stay on screen.
    TapButton(button);
    EXPECT_TRUE(IsShown("BootCanvas/AgeGate/Root")) << "not before an age is typed";
    ASSERT_TRUE(Platform::UiDriver::TypeInto(field, "0"));
    TapButton(button);
    EXPECT_TRUE(IsShown("BootCanvas/AgeGate/Root"));

    auto* input = Platform::UiDriver::Get<Platform::InputField>(field);
    // Clears the refused 0, so that the field holds just the 12 typed next.
    input->SetText("");
    ASSERT_TRUE(Platform::UiDriver::TypeInto(field, "12"));
    TapButton(button);
    EXPECT_FALSE(IsShown("BootCanvas/AgeGate/Root"));
    // The gate hides with the tap, but the rest of the start-up still needs frames before the
    // workshop runs.
    ASSERT_TRUE(StepUntil([this] { return IsRunning(); }));
    // The default of -1 tells a stored 0 from a key that was never written; with a default of 0 a
    // missing answer would pass.
    EXPECT_EQ(PlayerPrefs::GetInt(GameConstants::ALLOWSANALYTICS, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(GameConstants::ISUNDERAGE, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(GameConstants::HASKASKEDFORAGE), 1);

    // The answer is kept: the next start goes straight through, and analytics stays off.
    ASSERT_TRUE(Restart());
    // Reaching this line already shows that the gate was skipped: no age is scripted, so a gate
    // that asked again would have kept Restart from succeeding.
    EXPECT_FALSE(Services().Analytics->IsCollecting());
}

// One row of the age table: the text typed into the field, the two preference values expected
// after it, and a piece of the log line that must appear.
struct AgeCase {
    const char* Age;
    int AllowsAnalytics;
    int UnderAge;
    const char* Line;
};

// Takes the unanswered gate from its base. SetUp runs anew for each row, so no row sees the
// preferences another one stored.
class AgeAnswer : public FirstStartWithoutAnswer, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeAnswer, SetsTheTrackingPreferenceAndKeepsTheUnderAgeFlag) {
    const AgeCase& c = GetParam();
    Platform::LogCapture log;
    StartBoot(10);
    // Fatal, because the typing below needs the gate's field on screen.
    ASSERT_EQ(Bootstrap::Stage(), StartupStage::AtAgeGate);
    ASSERT_TRUE(Platform::UiDriver::TypeInto("BootCanvas/AgeGate/Root/Panel/AgeInput", c.Age));
    TapButton("BootCanvas/AgeGate/Root/Panel/ContinueButton");
    ASSERT_TRUE(StepUntil([this] { return IsRunning(); }));
    EXPECT_EQ(PlayerPrefs::GetInt(GameConstants::ALLOWSANALYTICS, -1), c.AllowsAnalytics);
    EXPECT_EQ(PlayerPrefs::GetInt(GameConstants::ISUNDERAGE, -1), c.UnderAge);
    EXPECT_TRUE(log.Contains(c.Line));
}

// The two sides of the age limit: 17 stores analytics 0 and under-age 1, 18 stores 1 and 0. Moving
// the limit by a year either way breaks one of the rows.
INSTANTIATE_TEST_SUITE_P(SeventeenAndEighteen, AgeAnswer,
                         ::testing::Values(AgeCase{"17", 0, 1, "Setting underage user, ads limited"},
                                           AgeCase{"18", 1, 0, "Setting overage user"}));

// A boot scene of its own: the start-up component with the scene values under test.
class CustomBoot : public TestSupport::MainSceneFixture {
protected:
    bool AutoBoot() const override { return false; }
    // Replaces the shipped boot scene with a smaller one whose two start-up values the test
    // chooses. Definitions and scenes are registered first, since the start-up draws on both once
    // it runs.
    void BootWith(bool loadIntoMainGame, const std::string& mainScene) {
        // Marks the age as already asked, so the gate does not hold up the start.
        PlayerPrefs::SetInt(GameConstants::HASKASKEDFORAGE, 1);
        Scenes::BootScene::PrepareDefinitions();
        Scenes::BootScene::RegisterScenes();
        // Captures by value because the registered builder is stored, while mainScene refers to a
        // string that lives only as long as the call to BootWith.
        Platform::AssetLoader::Current().RegisterScene("TestBoot", [loadIntoMainGame, mainScene](Platform::Scene&) {
            Platform::GameObject::Create("NotificationManager")
                ->AddComponent<Architecture::Core::NotificationManager>();
            auto* bootstrap = Platform::GameObject::Create("Bootstrap")->AddComponent<Bootstrap>();
            // Both values are set while the scene is being built, before Step plays the first
            // frame with them.
            bootstrap->LoadIntoMainGame = loadIntoMainGame;
            bootstrap->MainSceneName = mainScene;
        });
        Platform::AssetLoader::Current().LoadScene("TestBoot");
        // A fixed number of frames instead of a wait for Running, which the failing starts never
        // reach.
        Step(30);
    }
};

TEST_F(CustomBoot, WithoutTheMainGameTheSaveLoadsAndTheClockStartsInTheBootScene) {
    BootWith(false, "MainScene");
    EXPECT_EQ(Bootstrap::Stage(), StartupStage::Running);
    EXPECT_TRUE(System<Architecture::Core::TickManager>().HasBegun());
    // MainScene was passed as the name and is still not loaded: with LoadIntoMainGame off, the
    // start finishes where it began.
    EXPECT_EQ(Platform::Runtime::Current().Scenes().ActiveScene()->Name(), "TestBoot");
    EXPECT_EQ(System<Architecture::Core::SaveSystem>().State(), Architecture::Core::SaveSystem::SaveState::Idle);
}

TEST_F(CustomBoot, AMainSceneThatCannotLoadStopsTheStartWithAnErrorAndNoClock) {
    Platform::LogCapture log;
    BootWith(true, "NoSuchScene");
    EXPECT_EQ(Bootstrap::Stage(), StartupStage::Failed);
    EXPECT_EQ(Bootstrap::FailureMessage(), "Load Failed on scene NoSuchScene");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Load Failed on scene NoSuchScene"));
    // The attempt is logged before the error, so the start got as far as asking for the scene.
    EXPECT_TRUE(log.Contains("Loading scene NoSuchScene"));
    EXPECT_FALSE(System<Architecture::Core::TickManager>().HasBegun());
    // The boot sequence must report the failure as well, not only the stage in Bootstrap.
    EXPECT_TRUE(Scenes::BootSequence::Failed());
}

// A screen name in the scene's data that no screen of the loaded scene bears stops the start,
// naming it; the names as shipped pass in every other boot.
TEST_F(CustomBoot, AScreenNameTheMainSceneDoesNotHoldStopsTheStartWithItsName) {
    Platform::LogCapture log;
    // Added before the boot, so the name is among those looked for once the main scene is there.
    // MainScene itself loads, which sets this failure apart from the one above.
    UI::ScreenOpener::Require("NoSuchPopup");
    BootWith(true, "MainScene");
    EXPECT_EQ(Bootstrap::Stage(), StartupStage::Failed);
    EXPECT_EQ(Bootstrap::FailureMessage(), "The main scene holds no screen named NoSuchPopup.");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "The main scene holds no screen named NoSuchPopup."));
    EXPECT_FALSE(System<Architecture::Core::TickManager>().HasBegun());
    EXPECT_TRUE(Scenes::BootSequence::Failed());
}

TEST_F(StartupScenario, MemoryNoticesSetTheFrameRate) {
    auto& runtime = Platform::Runtime::Current();
    struct Case {
        Platform::MemoryUsage Usage;
        int FrameRate;
    };
    // Ordered so that every notice has to change the rate. From the 60 set at start-up it goes to
    // 30, 60, 20 and 60, and a notice that did nothing would be caught at its own row.
    const Case cases[] = {{Platform::MemoryUsage::High, 30},
                          {Platform::MemoryUsage::Medium, 60},
                          {Platform::MemoryUsage::Critical, 20},
                          {Platform::MemoryUsage::Low, 60}};
    for (const auto& c : cases) {
        runtime.NotifyMemoryUsage(c.Usage);
        EXPECT_EQ(runtime.TargetFrameRate, c.FrameRate) << static_cast<int>(c.Usage);
    }
    // A value outside the four levels; the 60 expected here is what the Low notice left behind.
    runtime.NotifyMemoryUsage(static_cast<Platform::MemoryUsage>(9));
    EXPECT_EQ(runtime.TargetFrameRate, 60) << "an unknown level leaves it";
}

// Boots by hand, leaving the test room to script the fetch reply after SetUp has installed the
// fakes and before the start-up asks for it.
class ScriptedSettings : public TestSupport::MainSceneFixture {
protected:
    bool AutoBoot() const override { return false; }
};

TEST_F(ScriptedSettings, FetchedSettingsReachTheSystemsWhenTheyStart) {
    Services().RemoteSettings->AnswerTexts({{"WorkshopSettings", R"({"StartingGold": 777})"}});
    ASSERT_TRUE(Boot());
    // The scripted 777 must arrive as the wallet's currency, which shows that the reply was
    // applied by the time the inventory set its starting gold.
    EXPECT_EQ(System<Inventory::InventoryManager>().GetResource(Inventory::ResourceType::Currency), 777);
}

// Boots by hand because the network has to be cut before the start-up first looks at it.
class OfflineStart : public TestSupport::MainSceneFixture {
protected:
    bool AutoBoot() const override { return false; }
};

TEST_F(OfflineStart, SkipsSignInSettingsAndAnalyticsAndStartsTheRestAsUsual) {
    // Consent is given in advance, so analytics staying off is owed to the missing network and not
    // to a missing answer.
    PlayerPrefs::SetInt(GameConstants::ALLOWSANALYTICS, 1);
    Services().Network->SetReachable(false);
    ASSERT_TRUE(Boot());
    EXPECT_FALSE(Services().Authentication->IsSignedIn());
    // Zero calls means the fetch was never tried, which is more than a fetch that failed.
    EXPECT_EQ(Services().RemoteSettings->FetchReplies.Calls(), 0);
    EXPECT_FALSE(Services().Analytics->IsCollecting());
    EXPECT_EQ(Platform::Runtime::Current().Scenes().ActiveScene()->Name(), "MainScene");
    EXPECT_TRUE(System<Architecture::Core::TickManager>().HasBegun());
}

}  // namespace
