#pragma once

#include "game/architecture/i_system.h"
#include "game/vocabulary/type_name.h"
#include "platform/runtime/component.h"

namespace World {

class Workshop;

// Pays a share of the staffed stations' gold rate for the time the app was away: checked before
// the first frame and whenever the app regains focus; losing focus stamps the time and saves.
class OfflineManager : public Platform::Component, public ::Architecture::ICanGetSystem {
public:
    static constexpr std::string_view TypeFullName = "World.OfflineManager";

    ::Architecture::IArchitecture* GetArchitecture() const override;

    // The gold offered, 0 when nothing is offered.
    int CheckOfflineEarnings();

    std::string TypeName() const override { return "OfflineManager"; }

protected:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    World::Workshop* Workshop();

    World::Workshop* _workshop = nullptr;
};

}  // namespace World
