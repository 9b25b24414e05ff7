/*
 * The constructor clears the process-wide runtime and statics, installs the folder, screen size,
 * services and clock, then steps frames until the start-up is running, and only then fills the
 * floor. Callers check Ready before they measure. Because that state is shared by the whole
 * process, instances must follow one another and not overlap. The destructor clears it again
 * before it deletes a temporary folder.
 */
#include "support/booted_workshop.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/save_system.h"
#include "game/creatures/creature.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/station_definition.h"
#include "game/program/boot_scene.h"
#include "game/program/bootstrap.h"
#include "game/program/game_loop.h"
#include "game/screens/creatures/creature_unlock_popup.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "platform/core/clock.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/data_folder.h"
#include "platform/runtime/game_time_clock.h"
#include "platform/runtime/runtime.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/ui/screen.h"
#include "platform/world/tile_grid.h"

namespace BenchSupport {

namespace {

// mkdtemp creates the folder and replaces the X characters in the string itself. On failure the
// result is empty, which the destructor checks before removing anything.
std::string NewFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "idle-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// Dereferences the lookup unchecked, so it may be used only once the engine has its systems;
// FillFloor runs after the start-up for that reason.
template <class T>
T& System() {
    return *Architecture::Engine::Interface()->GetSystem<T>();
}

}  // namespace

// The folder name is copied and not moved, because the second initialiser still reads keptFolder.
BootedWorkshop::BootedWorkshop(int stations, std::string keptFolder)
    : _folder(keptFolder.empty() ? NewFolder() : keptFolder), _keepFolder(!keptFolder.empty()) {
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
    Platform::DataFolder::SetOverride(_folder);
    Platform::Screen::SetSize(450, 800);
    Platform::FakeServices::Install();
    // A fixed start time lets every run begin at the same game time.
    Platform::GameTimeClock::Install(Platform::MakeUtc(2026, 6, 1, 9, 0, 0));
    Architecture::Core::Bootstrap::SetScriptedAge(30);
    Scenes::BootScene::Start();
    // Gives the start-up at most 600 frames, ten seconds of game time. If it is not running by
    // then, _ready stays false and the floor is left unfilled.
    for (int i = 0; i < 600 && !_ready; ++i) {
        StepFrame();
        _ready = Architecture::Core::Bootstrap::Stage() == Architecture::Core::StartupStage::Running;
    }
    if (_ready) FillFloor(stations);
}

BootedWorkshop::~BootedWorkshop() {
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
    Platform::Clock::Reset();
    // With an error code, a file that cannot be removed does not throw out of the destructor.
    std::error_code ignored;
    if (!_folder.empty() && !_keepFolder) std::filesystem::remove_all(_folder, ignored);
}

void BootedWorkshop::StepFrame() { Platform::Runtime::Current().StepFrame(FRAME); }

double BootedWorkshop::StepFastForward() {
    using Runner = Architecture::Core::GameLoop;
    auto& runtime = Platform::Runtime::Current();
    // The time covered is read from the runtime's own clock instead of being computed from the
    // frame count.
    const double before = runtime.Time();
    runtime.StepFrames(Runner::FAST_FORWARD_FRAMES, Runner::FRAME_SECONDS);
    return runtime.Time() - before;
}

void BootedWorkshop::FillFloor(int stations) {
    auto& library = *Architecture::Core::DefinitionLibrary::instance();
    auto& world = System<World::WorldManager>();
    auto& roster = System<Creatures::CreatureManager>();
    System<World::Workshop>().HasCompletedTutorial = true;

    std::vector<std::shared_ptr<Definitions::StationDefinition>> producing;
    for (const auto& definition : library.GetAll<Definitions::StationDefinition>())
        if (definition->ItemProduct) producing.push_back(definition);
    const auto species = library.GetAll<Definitions::CreatureDefinition>();
    // Without a producing station or a species the floor stays empty, though Ready still returns
    // true.
    if (producing.empty() || species.empty()) return;

    // The smallest odd square floor around the origin with room for every station.
    int side = 1;
    while (side * side < stations) side += 2;
    world.InitialiseBuildableArea(Platform::TileGrid({{-side / 2, -side / 2, 0}, {side / 2, side / 2, 1}}, {4, 2}));
    for (int i = 0; i < stations; ++i) {
        // For 25 stations side is 5, so columns and rows run from -2 to 2: station 0 goes to (-2,
        // -2), station 7 to (0, -1) and station 24 to (2, 2).
        const World::GridCell cell{i % side - side / 2, i / side - side / 2, 0};
        auto station = world.AddStructure(cell, producing[static_cast<std::size_t>(i) % producing.size()]);
        // A cell that gets no station gets no creature either, so fewer than the requested number
        // may stand.
        if (!station) continue;
        auto creature = std::make_shared<Creatures::Creature>();
        creature->Guid = "bench-" + std::to_string(i);
        creature->Definition = species[static_cast<std::size_t>(i) % species.size()];
        roster.AddCreature(creature);
        station->AssignCreature(creature);
    }
    StepFrame();
    // Each new station brings its critter with a reveal, one after another; a player puts them away.
    // The reveal screen is found once: a search of the whole floor per station would dwarf the rest.
    Platform::Ref<UI::CreatureUnlockPopup> reveal;
    // Each pass closes at most one reveal and then steps a frame so the next can appear; there is
    // one pass more than there are stations.
    for (int i = 0; i <= stations; ++i) {
        if (!reveal) reveal = Platform::Runtime::Current().Scenes().FindObjectOfType<UI::CreatureUnlockPopup>();
        if (auto* shown = reveal.Get(); shown && shown->GetGameObject()->ActiveInHierarchy()) shown->Close();
        StepFrame();
    }
}

}  // namespace BenchSupport
