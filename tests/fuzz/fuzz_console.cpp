// Lines typed into the developer console of a running game.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_world.h"
#include "game/world/cheats.h"
#include "platform/runtime/runtime.h"
#include "platform/services/dev_console.h"

namespace {
// Line limit handed to Split for one input.
constexpr std::size_t MAX_LINES = 16;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The engine starts before the cheats are registered and the console opened, and both precede
    // the first line.
    FuzzWorld::StartEngine();
    World::Cheats().RegisterCheats();
    auto& console = Platform::DevConsole::Instance();
    console.Open();
    for (const auto line : FuzzWorld::Split(FuzzWorld::AsText(data, size), '\n', MAX_LINES)) {
        console.Run(std::string(line));
        // Runs one frame per command, so its effects can play out before the next.
        Platform::Runtime::Current().StepFrame(1.0f / 60);
    }
    return 0;
}
