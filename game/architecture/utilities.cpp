/*
 * Gives scene objects a save on demand, looked up through the engine's container; without a save
 * system the call does nothing.
 */
#include "game/architecture/utilities.h"

#include "game/architecture/engine.h"
#include "game/architecture/save_system.h"
#include "game/architecture/system_extensions.h"

namespace Architecture::Core {

IArchitecture* Utilities::GetArchitecture() const { return Engine::Interface(); }

void Utilities::ForceSave() {
    if (auto* saveSystem = SystemExtensions::GetSystem<SaveSystem>(*this)) saveSystem->Save();
}

}  // namespace Architecture::Core
