// The save file as the next start reads it: every saved system loads its keys, then saves them back.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <fstream>

#include "fuzz_world.h"
#include "game/architecture/engine.h"
#include "game/architecture/save_system.h"
#include "game/vocabulary/i_persistent.h"
#include "platform/persistence/save_serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::StartEngine();
    auto* architecture = Architecture::Engine::Interface();
    const Platform::SaveFileSettings settings = architecture->GetSystem<Architecture::Core::SaveSystem>()->Settings();
    {
        std::ofstream file(settings.FullPath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Platform::SaveSerializer::ClearCache();
    if (!Platform::SaveSerializer::CacheFile(settings)) return 0;
    const auto persistents = architecture->GetSystemsOfType<Architecture::IPersistent>();
    try {
        for (auto* persistent : persistents) persistent->Load(settings);
    } catch (const std::exception&) {
        // A load that fails says so; the save system then recovers from the backup or starts fresh.
        return 0;
    }
    for (auto* persistent : persistents) persistent->Save(settings);
    return 0;
}
