/*
 * Remembers which components were registered with which container and removes those entries when
 * its object is destroyed. AddTarget keeps one entry per container, with that container's targets
 * inside.
 */
#include "game/architecture/unregister_on_destroy.h"

#include "game/architecture/mono_system.h"

namespace Architecture {

void UnRegisterOnDestroy::AddTarget(IArchitecture* targetArchitecture, MonoSystem* targetMono) {
    // typeid of the dereferenced pointer gives the concrete class. All that the removal needs is
    // copied here, so OnDestroy never touches the component itself.
    Target target{std::type_index(typeid(*targetMono)), std::string(targetMono->GetTypeFullName()), targetMono->Life()};
    for (auto& entry : _unregisterTargets)
        if (entry.Architecture == targetArchitecture) {
            entry.Targets.push_back(std::move(target));
            return;
        }
    _unregisterTargets.push_back({targetArchitecture, targetArchitecture->Life(), {std::move(target)}});
}

void UnRegisterOnDestroy::OnDestroy() {
    for (auto& entry : _unregisterTargets) {
        auto life = entry.ArchitectureLife.lock();
        // The plain Architecture pointer may be used only after this check.
        if (!life || !life->Alive) continue;  // the container itself is gone (tests reset it)
        for (const auto& target : entry.Targets)
            entry.Architecture->RemoveMonoEntry(target.Type, target.FullName, target.Life);
    }
}

}  // namespace Architecture
