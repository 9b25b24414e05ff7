#pragma once

#include <vector>

#include "game/architecture/i_system.h"
#include "platform/runtime/component.h"

namespace Architecture {

// Forwards the frame, fixed-step and late-frame callbacks to every updatable registered system.
class SystemUpdateManager : public Platform::Component, public ICanGetSystem {
public:
    IArchitecture* GetArchitecture() const override;

protected:
    // The updatable systems are taken once, before the first frame.
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    std::vector<ICanBeUpdated*> _updatables;
};

}  // namespace Architecture
