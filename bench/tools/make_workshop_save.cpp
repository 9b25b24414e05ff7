// Writes the save of a workshop of N staffed, producing stations into a data folder, for the
// start-up and memory measures of the whole program.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/architecture/engine.h"
#include "game/architecture/save_system.h"
#include "game/world/world_manager.h"
#include "support/booted_workshop.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_workshop_save STATIONS DATA_DIR\n");
        return 2;
    }
    const int stations = std::atoi(argv[1]);
    std::filesystem::create_directories(argv[2]);
    BenchSupport::BootedWorkshop workshop(stations, std::filesystem::absolute(argv[2]).string());
    if (!workshop.Ready()) {
        std::fprintf(stderr, "the start-up did not reach the workshop\n");
        return 1;
    }
    auto& saves = *Architecture::Engine::Interface()->GetSystem<Architecture::Core::SaveSystem>();
    // A new game keeps saving blocked while its tutorial runs; this workshop is past it.
    saves.UnblockSaving();
    saves.Save();
    const auto stationsBuilt =
        Architecture::Engine::Interface()->GetSystem<World::WorldManager>()->OwnedStations().size();
    std::printf("%zu stations saved\n", stationsBuilt);
    return 0;
}
