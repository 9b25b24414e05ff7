// A headless --seconds run fast-forwards through the real start-up and a whole day of a staffed
// station: the items come as the craft time says, the clock and boost timers pass, and the run
// repeats byte for byte from its seed and start time.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/save_system.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/program_options.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/stat_modifier.h"
#include "game/definitions/station_definition.h"
#include "game/program/game_loop.h"
#include "game/world/boost.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "platform/core/clock.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/temp_folder.h"
#include "platform/runtime/runtime.h"

namespace {

using Architecture::Core::GameLoop;
using Architecture::Core::ProgramOptions;

constexpr const char* START = "2026-06-01T09:00:00Z";
const World::GridCell CELL{1, -1, 0};

template <class T>
T& System() {
    return *Architecture::Engine::Interface()->GetSystem<T>();
}

void FreshProcess() {
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
}

class FastForwardDay : public ::testing::Test {
protected:
    void SetUp() override { FreshProcess(); }
    void TearDown() override { FreshProcess(); }

    // The program's run with these options on a data folder, as the command line gives them.
    static int RunProgram(const std::string& dataDir, const std::string& seconds, const std::string& start = START) {
        ProgramOptions options;
        std::string error;
        const std::vector<std::string> args = {"--headless", "--offline", "--age",        "30",  "--seed",     "7",
                                               "--seconds",  seconds,     "--start-time", start, "--data-dir", dataDir};
        EXPECT_TRUE(ProgramOptions::TryParse(args, options, error)) << error;
        return GameLoop::Run(options);
    }

    // A first start, then the player past the tutorial with a staffed still and an hour's boost, saved.
    static void PrepareStaffedWorkshop(const std::string& dataDir) {
        ASSERT_EQ(RunProgram(dataDir, "1"), 0);
        const auto definition =
            Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
                "EtherProductionStation");
        ASSERT_NE(definition, nullptr);
        auto station = System<World::WorldManager>().AddStructure(CELL, definition);
        ASSERT_NE(station, nullptr);
        const auto& roster = System<Creatures::CreatureManager>().AllCreatures();
        ASSERT_FALSE(roster.empty());
        station->AssignCreature(roster.front());
        auto& workshop = System<World::Workshop>();
        workshop.HasCompletedTutorial = true;
        workshop.AddBoost(std::make_shared<World::Boost>(
            Statistics::StatModifier(Statistics::Statistic::AllSellPricesBoost, 10, 0),
            Platform::Clock::UtcNow() + std::chrono::hours(1), World::BoostSource::Craftable));
        ASSERT_EQ(workshop.ActiveBoosts().size(), 1u);
        auto& saves = System<Architecture::Core::SaveSystem>();
        saves.UnblockSaving();
        saves.Save();
        FreshProcess();
    }

    static std::string SaveFileOf(const std::string& dataDir) {
        const auto full = System<Architecture::Core::SaveSystem>().Settings().FullPath();
        EXPECT_EQ(full.rfind(dataDir, 0), 0u) << full;
        return full;
    }
};

TEST_F(FastForwardDay, AStaffedStationMakesADaysItemsWhileTheClockAndItsBoostRunOut) {
    TestSupport::TempFolder data;
    PrepareStaffedWorkshop(data.Path());
    if (HasFatalFailure()) return;

    int items = 0;
    auto tray = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::AddItemToTray>().AddListener(
        [&items](const auto&, std::int32_t) { ++items; });
    constexpr double DAY = 24 * 60 * 60;
    ASSERT_EQ(RunProgram(data.Path(), "86400", "2026-06-01T09:00:05Z"), 0);

    const double ran = Platform::Runtime::Current().Time();
    EXPECT_NEAR(ran, DAY, 0.1);
    const auto startedAt = Platform::MakeUtc(2026, 6, 1, 9, 0, 5);
    const auto passed = std::chrono::duration<double>(Platform::Clock::UtcNow() - startedAt).count();
    EXPECT_NEAR(passed, DAY, 1.0) << "the clock follows the game's day";
    EXPECT_TRUE(System<World::Workshop>().ActiveBoosts().empty()) << "the hour's boost ran out";

    auto station = System<World::WorldManager>().GetStructureAtPosition(CELL);
    ASSERT_NE(station, nullptr);
    ASSERT_TRUE(station->HasCreature());
    const double craft = station->GetTotalCraftTime(station->CurrentLevel);
    ASSERT_GT(craft, 1.0);
    // The first item comes 3 to 9 seconds early, then one every craft time and a frame; a wait ends
    // on the first frame at or past its end, so a cycle is whole frames.
    const double frame = GameLoop::FRAME_SECONDS;
    const double cycle = (std::ceil(craft / frame - 1e-6) + 1) * frame;
    const auto expectedWith = [&](int headStart) {
        return 1 + static_cast<int>(std::floor((ran - (craft - headStart)) / cycle));
    };
    EXPECT_GE(items, expectedWith(3) - 1) << "craft " << craft;
    EXPECT_LE(items, expectedWith(9) + 1) << "craft " << craft;
}

TEST_F(FastForwardDay, TwoRunsWithTheSameSeedAndStartTimeWriteTheSameSave) {
    TestSupport::TempFolder prepared;
    PrepareStaffedWorkshop(prepared.Path());
    if (HasFatalFailure()) return;

    std::vector<std::string> saves;
    for (int run = 0; run < 2; ++run) {
        TestSupport::TempFolder copy;
        std::filesystem::copy(prepared.Path(), copy.Path(), std::filesystem::copy_options::recursive);
        ASSERT_EQ(RunProgram(copy.Path(), "3600", "2026-06-01T09:00:05Z"), 0);
        const auto file = SaveFileOf(copy.Path());
        saves.push_back(copy.Read(file.substr(copy.Path().size() + 1)));
        FreshProcess();
    }
    ASSERT_FALSE(saves[0].empty());
    EXPECT_EQ(saves[0], saves[1]);
}

}  // namespace
