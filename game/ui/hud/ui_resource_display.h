#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "game/ui/engine_system_user.h"
#include "game/vocabulary/resource_type.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/label.h"

namespace Inventory {
class InventoryManager;
}

namespace UI {

// A currency total on the HUD, in the short number format behind its icon.
class UIResourceDisplay : public Platform::Component, public EngineSystemUser {
public:
    // {0} takes the icon index and {1} the shortened amount. The string is parsed at run time, so
    // a malformed one throws when Set runs instead of failing the build.
    static constexpr const char* FORMAT = "<sprite index=[{0}]> {1}";

    Inventory::ResourceType TargetType = Inventory::ResourceType::Currency;
    Platform::Ref<Platform::Label> Label;

    void Set(Inventory::ResourceType type, std::int32_t amount);

    std::string TypeName() const override { return "UI.UIResourceDisplay"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Inventory::InventoryManager* _inventoryManager = nullptr;
    // The text last written and the totals that share it.
    std::string _shownText;
    std::pair<std::int64_t, std::int64_t> _shownSpan{1, 0};
    std::optional<Inventory::ResourceType> _shownType;
};

}  // namespace UI
