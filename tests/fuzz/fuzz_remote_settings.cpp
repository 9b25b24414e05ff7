// A remote settings file: each key is read into its record, then the systems start on the values.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "fuzz_world.h"
#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/creatures/growth_slot.h"
#include "game/world/workshop.h"
#include "platform/runtime/runtime.h"
#include "platform/services/local_remote_settings_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::Reset();
    Platform::RemoteSettingsResponse response;
    try {
        response = Platform::LocalRemoteSettingsService::ParseSettings(std::string(FuzzWorld::AsText(data, size)),
                                                                       Platform::RemoteSettingsOrigin::Remote);
    } catch (const std::exception&) {
        return 0;  // not a settings file: the service answers nothing
    }
    Architecture::Core::RemoteConfig::OnRemoteConfigFetch(response);
    Creatures::GrowthSlot::DefaultSlots();
    Architecture::Core::DefinitionLibrary::instance();
    auto* architecture = Architecture::Engine::Interface();
    if (auto* workshop = architecture->GetSystem<World::Workshop>()) workshop->RefreshShop();
    Platform::Runtime::Current().StepFrame(1.0f);
    return 0;
}
