#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/hud/boost_ui.h"
#include "game/world/boost.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"

namespace UI {

// The HUD list of active workshop boosts, one row per boost in the order they were added.
class GlobalBoostsHUDUI : public Platform::Component {
public:
    // Builds one row (carrying a BoostUI) under the given parent.
    using RowTemplate = std::function<Platform::GameObject*(Platform::GameObject* parent)>;

    Platform::Ref<Platform::GameObject> Parent;
    RowTemplate HUDBoostPrefab;

    void InitialiseBoosts();
    void OnBoostAdded(const std::shared_ptr<World::Boost>& boost);
    void OnBoostRemoved(const std::shared_ptr<World::Boost>& boost);

    std::vector<BoostUI*> Rows() const;

    std::string TypeName() const override { return "UI.GlobalBoostsHUDUI"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Platform::Ref<BoostUI>> _trackedBoosts;
};

}  // namespace UI
