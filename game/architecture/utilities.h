#pragma once

#include "game/architecture/i_system.h"
#include "game/common/mono_singleton.h"

namespace Architecture::Core {

// Scene shortcuts bound to buttons: a save on demand.
class Utilities : public MonoSingleton<Utilities>, public ICanGetSystem {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Core.Utilities";

    IArchitecture* GetArchitecture() const override;
    // Saves through the container's save system; nothing in the code calls it.
    void ForceSave();
    void RegisterCheats() {}

protected:
    void Start() override {}
};

}  // namespace Architecture::Core
