#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/architecture/i_architecture.h"
#include "platform/runtime/component.h"

namespace Architecture {

class MonoSystem;

// Added to every object with registered components; removes their entries when the object goes.
class UnRegisterOnDestroy : public Platform::Component {
public:
    void AddTarget(IArchitecture* targetArchitecture, MonoSystem* targetMono);

protected:
    void OnDestroy() override;

private:
    struct Target {
        std::type_index Type;
        std::string FullName;
        std::shared_ptr<Platform::LifeToken> Life;
    };
    struct Entry {
        IArchitecture* Architecture;
        std::weak_ptr<Platform::LifeToken> ArchitectureLife;
        std::vector<Target> Targets;
    };
    std::vector<Entry> _unregisterTargets;
};

}  // namespace Architecture
