// The workshop through the real start-up: a staffed station's items reach the sell tray, a tap on
// one sells it into the gold counter, a full tray sells its oldest item at half price, and a workshop
// producing faster than the tray can show still earns for everything it makes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/string_extensions.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/program/game_loop.h"
#include "game/ui/sell_tray/sell_track_manager.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

using Inventory::ResourceType;

class HudAndTrayScenario : public TestSupport::MainSceneFixture {
protected:
    static constexpr const char* TRAY = "Canvas/HUD/SafeArea/SellTray";
    static constexpr const char* OLDEST = "Canvas/HUD/SafeArea/SellTray/TrayItems/ItemSellUI";
    static constexpr const char* GOLD = "Canvas/HUD/SafeArea/GoldCounter/Amount";

    UI::SellTrackManager* Tray() { return Platform::UiDriver::Get<UI::SellTrackManager>(TRAY); }
    int Gold() { return System<Inventory::InventoryManager>().GetResource(ResourceType::Currency); }
    std::string GoldLabel() { return Platform::UiDriver::Get<Platform::Label>(GOLD)->Text(); }
    static std::string Shown(int amount) {
        return "<sprite index=[0]> " + Architecture::Extensions::StringExtensions::ToKiloFormatString(amount);
    }
    // The tray's widgets settle: every one has slid in and shows its price.
    void Settle() { StepSeconds(1.5); }
    // A producing station on every free cell of the floor, each with a creature at work.
    int StaffEveryFreeCell() {
        auto& world = System<World::WorldManager>();
        auto& roster = System<Creatures::CreatureManager>();
        System<World::Workshop>().HasCompletedTutorial = true;
        std::vector<std::shared_ptr<Definitions::StationDefinition>> producing;
        for (const auto& definition :
             Architecture::Core::DefinitionLibrary::instance()->GetAll<Definitions::StationDefinition>())
            if (definition->ItemProduct) producing.push_back(definition);
        int built = 0;
        for (int x = -4; x <= 4; ++x)
            for (int y = -5; y <= 3; ++y) {
                const World::GridCell cell{x, y, 0};
                const auto& definition = producing[static_cast<std::size_t>(built) % producing.size()];
                if (!world.CanBuildAt(cell, definition.get())) continue;
                auto station = world.AddStructure(cell, definition);
                if (!station) continue;
                ++built;
                CollectNewCreatureReveal();
                if (station->HasCreature()) continue;
                auto creature = std::make_shared<Creatures::Creature>();
                creature->Guid = "worker-" + std::to_string(built);
                roster.AddCreature(creature);
                station->AssignCreature(creature);
            }
        return built;
    }
};

TEST_F(HudAndTrayScenario, AStaffedStationsItemsSellFromTheTrayIntoTheGoldCounter) {
    auto& world = System<World::WorldManager>();
    auto& roster = System<Creatures::CreatureManager>();
    // Stations produce once the first-run tutorial is behind the player.
    System<World::Workshop>().HasCompletedTutorial = true;
    const auto definition =
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            "EtherProductionStation");
    ASSERT_NE(definition, nullptr);
    auto station = world.AddStructure({0, -1, 0}, definition);
    ASSERT_NE(station, nullptr);
    CollectNewCreatureReveal();
    if (roster.TotalCreatureCount() == 0) roster.AddCreature(std::make_shared<Creatures::Creature>());
    ASSERT_GT(roster.TotalCreatureCount(), 0);
    station->AssignCreature(roster.AllCreatures().front());

    ASSERT_TRUE(StepUntil([&] { return !Tray()->Widgets().empty(); }, 60 * 600));
    Settle();
    auto* widget = Tray()->Widgets().front();
    const int price = widget->SellCost();
    EXPECT_EQ(price, station->CurrentSellPrice());
    EXPECT_EQ(widget->TargetItemDefinition, definition->ItemProduct);
    const int gold = Gold();
    const int xp = System<World::Workshop>().Xp->TotalXp;
    EXPECT_EQ(GoldLabel(), Shown(gold));

    TapButton(OLDEST);
    EXPECT_EQ(Gold(), gold + price);
    EXPECT_GT(System<World::Workshop>().Xp->TotalXp, xp);
    EXPECT_EQ(GoldLabel(), Shown(gold + price));
    EXPECT_TRUE(Tray()->Widgets().empty() || Tray()->Widgets().front() != widget);
}

TEST_F(HudAndTrayScenario, AFullTraySellsItsOldestItemAtHalfPriceOnceAndThatItemTakesNoTap) {
    auto item =
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::ItemDefinition>("Ether");
    ASSERT_NE(item, nullptr);
    auto& tray = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::AddItemToTray>();
    const int capacity = Tray()->Capacity();
    ASSERT_GE(capacity, 3);
    for (int i = 0; i < capacity; ++i) tray.Dispatch(item, 11 + i);
    ASSERT_TRUE(StepUntil([&] { return static_cast<int>(Tray()->Widgets().size()) == capacity; }));
    Settle();
    const int gold = Gold();

    tray.Dispatch(item, 99);
    ASSERT_TRUE(StepUntil([&] { return Tray()->Widgets().front()->IsSold(); }));
    EXPECT_EQ(Gold(), gold + 11 / 2);
    EXPECT_TRUE(IsShown(std::string(OLDEST) + "/Slide/SaleText"));
    // A tap during the sale's punch sells nothing more.
    TapButton(OLDEST);
    EXPECT_EQ(Gold(), gold + 11 / 2);

    StepSeconds(2);
    ASSERT_EQ(static_cast<int>(Tray()->Widgets().size()), capacity);
    EXPECT_EQ(Tray()->Widgets().front()->SellCost(), 12);
    EXPECT_EQ(Tray()->Widgets().back()->SellCost(), 99);
    EXPECT_EQ(Gold(), gold + 11 / 2);
    EXPECT_EQ(Platform::UiDriver::Get<Platform::Label>(GOLD)->Text(), Shown(gold + 11 / 2));
}

TEST_F(HudAndTrayScenario, AWorkshopFarFasterThanTheTrayEarnsForAllItMakesWhileTheQueueStaysWithinTheTray) {
    std::int64_t made = 0, halfPrices = 0;
    int dearest = 0;
    auto producing = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::AddItemToTray>().AddListener(
        [&](const auto&, std::int32_t price) {
            ++made;
            halfPrices += price / 2;
            dearest = std::max(dearest, static_cast<int>(price));
        });
    const int gold = Gold();
    ASSERT_GT(StaffEveryFreeCell(), 20);
    const int xp = System<World::Workshop>().Xp->TotalXp;

    // Ten minutes as a headless --seconds run steps them.
    using Runner = Architecture::Core::GameLoop;
    constexpr int STEPS = 600;
    for (int step = 0; step < STEPS; ++step) {
        Platform::Runtime::Current().StepFrames(Runner::FAST_FORWARD_FRAMES, Runner::FRAME_SECONDS);
        ASSERT_LE(static_cast<int>(Tray()->QueuedCount()), Tray()->Capacity()) << "after " << step + 1 << " s";
    }

    // A full tray alone sells one item a round of a second and a quarter.
    const double traySells = STEPS / 1.25;
    ASSERT_GT(static_cast<double>(made), 2.5 * traySells);
    // Every item but those still queued or shown was sold at half price, and nothing else paid.
    const std::int64_t waiting = 2 * Tray()->Capacity();
    EXPECT_LE(Gold() - gold, halfPrices);
    EXPECT_GE(Gold() - gold, halfPrices - waiting * (dearest / 2));
    EXPECT_EQ(System<World::Workshop>().Xp->TotalXp, xp);
}

}  // namespace
