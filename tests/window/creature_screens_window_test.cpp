// Each creature screen drawn in the window on a small game, for a look at its layout: the frame is
// the window's size and the screen is open on it. With IDLE_SCREENSHOT_DIR set, the pictures are
// kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "window/window_fixture.h"
#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/program/game_loop.h"
#include "game/creatures/creature_factory.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/trait_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/bestiary_view.h"
#include "game/screens/creatures/creature_management_views.h"
#include "game/screens/creatures/creature_select_popup.h"
#include "game/screens/creatures/equipment_info_popup.h"
#include "game/screens/creatures/grow_station_popup.h"
#include "game/screens/creatures/trait_reroll_view.h"
#include "game/world/station.h"
#include "game/world/world_manager.h"
#include "platform/core/clock.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/ui_driver.h"

using Architecture::Core::GameLoop;
using Architecture::Core::ProgramOptions;
using ScreenManager::ViewData;
using ScreenManager::ViewManager;

namespace {

constexpr int SET_UP_FRAME = 20;

// A few stations, three creatures with traits and cosmetics, and money to spend.
std::shared_ptr<Creatures::Creature> SmallGame() {
    auto* library = Architecture::Core::DefinitionLibrary::instance();
    auto* world = Architecture::Engine::Interface()->GetSystem<World::WorldManager>();
    auto* wallet = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
    auto* roster = Architecture::Engine::Interface()->GetSystem<Creatures::CreatureManager>();
    for (const auto& [x, asset] : std::vector<std::pair<int, const char*>>{{0, "GrowStation"}, {1, "RespecStation"}, {-1, "WaterWellStation"}})
        world->AddStructure({x, -1, 0}, library->GetDefinitionByName<Definitions::StationDefinition>(asset));
    // The stations came with new creatures; their reveal is put away.
    if (auto* reveal = ViewManager::AccessPopup("UI.CreatureUnlockPopup")) reveal->Close();
    wallet->AddResource(Inventory::ResourceType::Currency, 250000, "TEST");
    wallet->AddResource(Inventory::ResourceType::UnlockCurrency, 40, "TEST");
    wallet->AddResource(Inventory::ResourceType::PremiumCurrency, 300, "TEST");
    const auto cosmetics = library->GetAll<Definitions::EquipmentDefinition>();
    for (std::size_t i = 0; i < cosmetics.size(); i += 2) wallet->AddEquipment(cosmetics[i]);
    const auto traits = library->GetAll<Definitions::TraitDefinition>();
    std::shared_ptr<Creatures::Creature> first;
    for (int i = 0; i < 3; ++i) {
        auto creature = Creatures::CreatureFactory::CreateNew(nullptr, traits.empty() ? nullptr : traits[static_cast<std::size_t>(i) % traits.size()]);
        creature->CurrentLevel = 2 + i;
        if (!cosmetics.empty()) creature->SetEquipment(cosmetics.front());
        roster->AddCreature(creature);
        if (!first) first = creature;
    }
    first->CustomName = "Sir Reginald Longname";
    roster->GetGrowthSlot(0)->BeginGrowth(600);
    return first;
}

struct Case {
    const char* Name;
    const char* Root;
    std::function<void(const std::shared_ptr<Creatures::Creature>&)> Open;
};

class CreatureScreensWindowTest : public TestSupport::WindowRunFixtureOf<::testing::TestWithParam<Case>> {};

TEST_P(CreatureScreensWindowTest, IsDrawnOpenInThePortraitWindow) {
    const Case& c = GetParam();
    auto& runtime = Platform::Runtime::Current();
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&runtime, &c](float) {
        if (runtime.FrameCount() != SET_UP_FRAME) return;
        c.Open(SmallGame());
    });
    const std::string shot = (_folder / (std::string(c.Name) + ".png")).string();
    ProgramOptions options;
    std::string error;
    ASSERT_TRUE(ProgramOptions::TryParse({"--frames", "260", "--age", "30", "--seed", "5", "--data-dir", TestSupport::ReturningPlayerFolder(_folder / "data"),
                                          "--screenshot", shot},
                                         options, error))
        << error;
    ASSERT_EQ(GameLoop::Run(options), 0);
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
    EXPECT_TRUE(Platform::UiDriver::IsVisible(c.Root)) << c.Root;
    if (const char* keep = std::getenv("IDLE_SCREENSHOT_DIR"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / (std::string(c.Name) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CreatureScreensWindowTest,
    ::testing::Values(
        Case{"GrowStation", "Canvas/GrowStationPopup/Root", [](const auto&) { ViewManager::OpenPopup<UI::GrowStationPopup>(ViewData()); }},
        Case{"Reveal", "Canvas/CreatureUnlockPopup/Root",
             [](const auto&) {
                 auto* library = Architecture::Core::DefinitionLibrary::instance();
                 Creatures::CreatureFactory::CreateAddAndNotify(nullptr, library->GetAll<Definitions::TraitDefinition>().front(), nullptr);
             }},
        Case{"Picker", "Canvas/CreatureSelectPopup/Root", [](const auto&) { ViewManager::OpenPopup<UI::CreatureSelectPopup>(ViewData()); }},
        Case{"Management", "Canvas/CreatureManagementViews/Root",
             [](const auto& creature) { ViewManager::OpenView<UI::CreatureManagementViews>(ViewData(creature)); }},
        Case{"Dressing", "Canvas/CreatureManagementViews/Root/Selected/EquipmentPanel",
             [](const auto& creature) {
                 ViewManager::OpenView<UI::CreatureManagementViews>(ViewData(creature));
                 ViewManager::AccessView<UI::CreatureManagementViews>()->OpenEquipmentPanel();
             }},
        Case{"Respec", "Canvas/RespecView/Root", [](const auto& creature) { ViewManager::OpenPopup<UI::RespecView>(ViewData(creature)); }},
        Case{"Bestiary", "Canvas/BestiaryView/Root", [](const auto&) { ViewManager::OpenView<UI::BestiaryView>(ViewData()); }},
        Case{"CosmeticInfo", "Canvas/EquipmentInfoPopup/Root",
             [](const auto&) {
                 auto* wallet = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
                 ViewManager::OpenPopup<UI::EquipmentInfoPopup>(ViewData(wallet->GetUnlockedEquipment().front()));
             }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

}  // namespace
