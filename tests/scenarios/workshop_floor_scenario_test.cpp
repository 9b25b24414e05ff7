// A new game in a temporary data folder: one station placed and staffed by a rolled creature runs
// headless for a while, then the game is saved and loaded again in a second runtime.
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/save_system.h"
#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/grid_signals.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/item_definition.h"
#include "game/definitions/stat_modifier.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/trait_definition.h"
#include "game/inventory/mail_factory.h"
#include "game/inventory/mailbox_manager.h"
#include "game/inventory/recipe_manager.h"
#include "game/inventory/resource_reward.h"
#include "game/support/test_records.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/data_folder.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace {

namespace Signals = Architecture::Signals;
using Statistics::Statistic;

// The length of one simulated frame in seconds. It also serves as the unit of tolerance in the
// timing checks below.
constexpr float FRAME = 1.0f / 60.0f;

// The content of both runs: the same record objects, under fixed identifiers.
struct Content {
    // Both boots install these very objects, so after a load the test can compare definitions by
    // pointer and not just by identifier.
    std::shared_ptr<Definitions::ItemDefinition> Ether = std::make_shared<Definitions::ItemDefinition>();
    std::shared_ptr<Definitions::ItemDefinition> Herb = std::make_shared<Definitions::ItemDefinition>();
    std::shared_ptr<Definitions::StationDefinition> Station = std::make_shared<Definitions::StationDefinition>();
    std::shared_ptr<Definitions::CreatureDefinition> Lily = std::make_shared<Definitions::CreatureDefinition>();
    std::shared_ptr<Definitions::CreatureDefinition> Ghost = std::make_shared<Definitions::CreatureDefinition>();
    std::shared_ptr<Definitions::TraitDefinition> Quick = std::make_shared<Definitions::TraitDefinition>();
    std::shared_ptr<Definitions::TraitDefinition> Greedy = std::make_shared<Definitions::TraitDefinition>();
    std::shared_ptr<Definitions::EquipmentDefinition> Hat = std::make_shared<Definitions::EquipmentDefinition>();

    Content() {
        Name(Ether, 1, "Ether");
        Name(Herb, 2, "Herb");
        Herb->StatAdjuster = std::make_shared<Statistics::StatModifier>(Statistic::AllSellPricesBoost, 5.0f, 0.0f);
        Name(Station, 10, "EtherProductionStation");
        Station->ItemProduct = Ether;
        // These are base values. The test asks the station for its total times instead of using 40
        // and 30, because level and creature traits can change them.
        Station->ItemProductBaseCraftTime = 40;
        // Quick targets this statistic and Greedy the price statistic below, so the rolled traits
        // can bear on this station's craft time and price.
        Station->LinkedProductionStatistic = {Statistic::EtherProductionDecrease};
        Station->LinkedSellPriceStatistic = {Statistic::EtherPriceIncrease};
        Station->GeneratesXp = true;
        Station->XpBaseCraftTime = 30;
        // This is why placing the station leaves one creature in the roster, which the test then
        // assigns to it.
        Station->BuildingUnlocksCreature = true;
        Name(Lily, 20, "LilyPlant");
        Name(Ghost, 21, "Ghost");
        Ghost->Race = Definitions::CreatureRace::Ghosts;
        Name(Quick, 30, "Quick");
        Quick->TargetStatistics = Statistic::EtherProductionDecrease;
        Quick->Amount = 20;
        Name(Greedy, 31, "Greedy");
        Greedy->TargetStatistics = Statistic::EtherPriceIncrease;
        Greedy->Amount = 10;
        Name(Hat, 40, "TopKittenHat");
    }
    // One string serves as both asset name and display name. Identifiers must differ between
    // records and stay the same across both boots.
    template <class T>
    static void Name(const std::shared_ptr<T>& record, std::int64_t id, const std::string& name) {
        record->InternalIdentifier = id;
        record->AssetName = name;
        record->DisplayName = name;
    }
    // A record added to this struct has to be listed here as well, because this list is all that
    // BootRuntime installs.
    std::vector<std::shared_ptr<Definitions::CoreDefinition>> All() const {
        return {Ether, Herb, Station, Lily, Ghost, Quick, Greedy, Hat};
    }
};

class WorkshopFloorScenario : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test processes that run at the same time, and the counter
        // separates tests within one process, giving names such as idle-floor-4711-0. A leftover
        // folder of that name is deleted first, so the first boot finds no save.
        _folder = std::filesystem::temp_directory_path() /
                  ("idle-floor-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        // The clock is made here and not in BootRuntime, which merely installs it again. The
        // second runtime therefore goes on from the time this clock has reached and does not start
        // over at nine o'clock.
        _clock = std::make_unique<Platform::ManualClock>(Platform::MakeUtc(2026, 6, 1, 9, 0, 0));
        BootRuntime();
    }
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        // The clock is uninstalled while the object still exists, since the fixture's members are
        // destroyed after TearDown.
        Platform::Clock::Reset();
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::filesystem::remove_all(_folder, ignored);
    }

    // A fresh runtime over the same data folder: the container, the content and the loaded save.
    void BootRuntime() {
        // Both resets come first, so that the folder, clock, defaults and records set below belong
        // to the new runtime. All of these have to be in place before the engine is created and
        // the save is loaded.
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        Platform::DataFolder::SetOverride(_folder.string());
        _clock->Install();
        Architecture::Core::RemoteConfig::InitialiseDefaults();
        TestSupport::InstallTestRecords(_content.All());
        Architecture::Engine::Interface();
        // Loading completes over several frames at most, so the loop drives the runtime itself. It
        // gives up after 600 frames, which is ten simulated seconds, and the assertion then
        // reports the unfinished load.
        auto loading = System<Architecture::Core::SaveSystem>().Load();
        for (int frame = 0; frame < 600 && !loading.IsCompleted(); ++frame)
            Platform::Runtime::Current().StepFrame(FRAME);
        ASSERT_TRUE(loading.IsCompleted());
        // The result must be true on the first boot as well, when the folder is still empty.
        ASSERT_TRUE(loading.Result());
    }

    // The reference belongs to the engine of the current runtime. After a second BootRuntime it
    // has to be fetched again, as the test does with loadedWorld and loadedRoster.
    template <class T>
    T& System() {
        return *Architecture::Engine::Interface()->GetSystem<T>();
    }

    // Stands in for the scene's grid: it creates the object for a station and links the two in
    // both directions. The first run calls it directly, the second from a signal listener.
    World::WorldStation* Mirror(const World::GridCell& cell, const std::shared_ptr<World::Station>& station) {
        auto* object = Platform::GameObject::Create(cell.ToString() + "_" + station->TargetDefinition->DisplayName);
        object->GetTransform().SetPosition(System<World::WorldManager>().GridToWorld(cell));
        auto* worldStation = object->AddComponent<World::WorldStation>();
        worldStation->LinkStructure(station);
        station->LinkStation(worldStation);
        return worldStation;
    }

    Content _content;
    std::filesystem::path _folder;
    std::unique_ptr<Platform::ManualClock> _clock;
};

TEST_F(WorkshopFloorScenario, AStaffedStationProducesAndEverythingComesBackAfterALoad) {
    auto& world = System<World::WorldManager>();
    auto& roster = System<Creatures::CreatureManager>();
    System<World::Workshop>().HasCompletedTutorial = true;
    // Saving has to be unblocked before the explicit Save further down.
    System<Architecture::Core::SaveSystem>().UnblockSaving();
    world.InitialiseBuildableArea(Platform::TileGrid({{-3, -4, 0}, {3, 2, 1}}, {4, 2}));

    std::vector<double> trayTimes;
    std::vector<int> trayPrices;
    auto tray = Signals::SignalRegistry::Get<Signals::AddItemToTray>().AddListener(
        [&](const std::shared_ptr<Definitions::ItemDefinition>& item, std::int32_t price) {
            // Compares pointers, so the tray must receive the installed record itself and not a
            // copy.
            EXPECT_EQ(item, _content.Ether);
            trayTimes.push_back(Platform::Runtime::Current().Time());
            trayPrices.push_back(price);
        });
    std::vector<double> xpTimes;
    std::vector<Platform::Vector3> xpPlaces;
    auto xp = Signals::SignalRegistry::Get<Signals::SpawnXpBoost>().AddListener(
        [&](const Platform::Vector3& position, std::int32_t amount) {
            EXPECT_EQ(amount, 1);
            xpTimes.push_back(Platform::Runtime::Current().Time());
            xpPlaces.push_back(position);
        });

    // Building it rolls the creature it unlocks from the shared generator.
    Platform::Random::Seed(20260601);
    const World::GridCell cell{0, -1, 0};
    auto station = world.AddStructure(cell, _content.Station);
    ASSERT_NE(station, nullptr);
    ASSERT_EQ(roster.TotalCreatureCount(), 1);
    auto creature = roster.AllCreatures().front();
    // Without a trait, the later comparison of traits before and after the load would prove
    // nothing.
    ASSERT_FALSE(creature->Traits().empty());
    station->AssignCreature(creature);
    auto* worldStation = Mirror(cell, station);

    // Time and price are read after the creature is assigned, so they include its bonus and can
    // serve as the expected values for the whole run.
    const float craftTime = station->GetTotalCraftTime(station->CurrentLevel);
    const int price = station->CurrentSellPrice();
    const double run = 600.0;
    Platform::Runtime::Current().StepSeconds(run);

    // The first item comes 3 to 9 whole seconds early, then one every craft time plus one frame.
    ASSERT_FALSE(trayTimes.empty());
    const double first = trayTimes.front();
    // With a craft time of 40 the first item is due between 31 and 37 seconds, give or take one
    // frame.
    EXPECT_GE(first, craftTime - 9 - FRAME);
    EXPECT_LE(first, craftTime - 3 + FRAME);
    const double cycle = craftTime + FRAME;
    // With a craft time of 40 and a first item at 35 seconds, the remaining 565 seconds hold 14
    // full cycles of about 40.02, so 15 items are expected. The small addend keeps a quotient that
    // lands just below a whole number through rounding from losing an item.
    const auto expectedItems = 1 + static_cast<std::size_t>(std::floor((run - first) / cycle + 1e-6));
    EXPECT_EQ(trayTimes.size(), expectedItems);
    // Items appear on whole frames, so a gap may be off by a frame. A tolerance of one and a half
    // frames allows that but not two.
    for (std::size_t i = 1; i < trayTimes.size(); ++i) EXPECT_NEAR(trayTimes[i] - trayTimes[i - 1], cycle, 1.5 * FRAME);
    for (int paid : trayPrices) EXPECT_EQ(paid, price);

    // Experience: the interval, then the bubble's lifetime, then the interval again.
    const double xpCycle = station->GetTotalXpTime() + 15.0;
    const auto expectedBubbles = 1 + static_cast<std::size_t>(std::floor((run - station->GetTotalXpTime()) / xpCycle));
    EXPECT_EQ(xpTimes.size(), expectedBubbles);
    ASSERT_FALSE(xpTimes.empty());
    EXPECT_NEAR(xpTimes.front(), station->GetTotalXpTime(), 1.5 * FRAME);
    EXPECT_EQ(xpPlaces.front(), worldStation->GetTransform().Position());

    // Everything else the save carries.
    station->UpgradeLevel();
    station->UpgradeLevel();
    creature->CustomName = "Sprout";
    creature->SetEquipment(_content.Hat);
    creature->UpgradeCreature();
    ASSERT_TRUE(roster.GetGrowthSlot(0)->BeginGrowth(120));
    // The species is picked by the slot, so the test notes whatever was chosen, along with the
    // finishing time, to compare after the load.
    const auto growing = roster.GetGrowthSlot(0)->TargetDefinition;
    const auto grownAt = roster.GetGrowthSlot(0)->CompletionTime;
    auto& recipes = System<Inventory::RecipeManager>();
    recipes.GetRecipe(Definitions::StationCategory::Potion)->AddRequiredItem(_content.Herb, 2);
    recipes.BeginRecipe(Definitions::StationCategory::Potion);
    const auto brewEnd = recipes.GetRecipe(Definitions::StationCategory::Potion)->CompletionTime;
    System<Mailbox::MailboxManager>().AddMail(
        Mailbox::MailFactory::CreateMail("Welcome", "Some gems", Inventory::ResourceType::PremiumCurrency, 25));
    const auto guid = creature->Guid;
    // Read again here because the upgrades since the first reading can change it.
    const float craftTimeAtSave = station->GetTotalCraftTime(station->CurrentLevel);
    const auto traits = creature->Traits();
    System<Architecture::Core::SaveSystem>().Save();
    ASSERT_TRUE(std::filesystem::exists(_folder / Architecture::Core::SaveSystem::SAVE_FILE_NAME));

    // The first run's listeners are released before the reboot, so nothing produced by the second
    // runtime ends up in the first run's lists.
    tray.Release();
    xp.Release();
    BootRuntime();

    auto& loadedWorld = System<World::WorldManager>();
    auto& loadedRoster = System<Creatures::CreatureManager>();
    ASSERT_EQ(loadedWorld.StructureCount(), 1);
    auto loadedStation = loadedWorld.GetStructureAtPosition(cell);
    ASSERT_NE(loadedStation, nullptr);
    // Equality of pointers shows that the saved reference was resolved to the installed record.
    EXPECT_EQ(loadedStation->TargetDefinition, _content.Station);
    EXPECT_EQ(loadedStation->CurrentLevel, 3);
    EXPECT_EQ(loadedStation->CurrentCreatureGuid, guid);
    ASSERT_EQ(loadedRoster.TotalCreatureCount(), 1);
    auto loadedCreature = loadedStation->GetCreature();
    ASSERT_NE(loadedCreature, nullptr);
    EXPECT_EQ(loadedCreature->Name(), "Sprout");
    EXPECT_EQ(loadedCreature->CurrentLevel, 2);
    EXPECT_EQ(loadedCreature->Traits(), traits);
    // Content sets no slot for the hat, so it is expected under Top by default.
    EXPECT_EQ(loadedCreature->GetEquipment(Definitions::EquipSlotType::Top), _content.Hat);
    EXPECT_EQ(loadedRoster.GetGrowthSlot(0)->TargetDefinition, growing);
    EXPECT_EQ(loadedRoster.GetGrowthSlot(0)->CompletionTime, grownAt);
    EXPECT_EQ(loadedRoster.GrowthSlots().size(), 4u);
    auto potion = System<Inventory::RecipeManager>().GetRecipe(Definitions::StationCategory::Potion);
    EXPECT_EQ(potion->RecipeState, Inventory::RecipeState::InProgress);
    EXPECT_EQ(potion->CompletionTime, brewEnd);
    ASSERT_EQ(potion->RequiredItems.size(), 1u);
    EXPECT_EQ(potion->RequiredItems[0].second, 2);
    const auto& mail = System<Mailbox::MailboxManager>().CurrentMail();
    ASSERT_EQ(mail.size(), 1u);
    // The mail holds its reward through a base type. The cast yields null for any other kind of
    // reward, so it is asserted before the amount is read.
    auto gems = std::dynamic_pointer_cast<Inventory::ResourceReward>(mail[0]->Reward);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->Amount, 25);

    // The replayed grid links the loaded station again, and it produces with its creature's bonus.
    std::vector<int> loadedPrices;
    auto loadedTray = Signals::SignalRegistry::Get<Signals::AddItemToTray>().AddListener(
        [&](const std::shared_ptr<Definitions::ItemDefinition>&, std::int32_t paid) { loadedPrices.push_back(paid); });
    // The listener has to be in place before InitialiseBuildableArea below, which announces the
    // loaded station. Added later, it would miss the signal and the station would have no world
    // object.
    auto replay = Signals::SignalRegistry::Get<Signals::OnGridSlotStationChanged>().AddListener(
        [&](const World::GridCell& at, const std::shared_ptr<World::Station>& s) { Mirror(at, s); });
    System<World::Workshop>().HasCompletedTutorial = true;
    loadedWorld.InitialiseBuildableArea(Platform::TileGrid({{-3, -4, 0}, {3, 2, 1}}, {4, 2}));
    EXPECT_EQ(loadedCreature->GetCurrentStation(), loadedStation);
    const float loadedCraftTime = loadedStation->GetTotalCraftTime(3);
    // Exact equality of floats is fine here, because the same level and the same bonuses go
    // through the same calculation.
    EXPECT_EQ(loadedCraftTime, craftTimeAtSave) << "the same creature bonus as before the save";
    // The first item comes at least 3 seconds early, so with a craft time of 40 it is out by 37
    // seconds, and the run stops at 37.5. A second item needs another full craft time, which is
    // why exactly one is expected.
    Platform::Runtime::Current().StepSeconds(loadedCraftTime - 3 + 0.5);
    ASSERT_EQ(loadedPrices.size(), 1u);
    EXPECT_EQ(loadedPrices[0], loadedStation->CurrentSellPrice());
}

}  // namespace
