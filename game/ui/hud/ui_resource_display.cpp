/*
 * Writes one resource's total into a label as an icon tag followed by a shortened number. OnEnable
 * subscribes and then reads the wallet, and both paths end in Set.
 */
#include "game/ui/hud/ui_resource_display.h"

#include <fmt/format.h>

#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/string_extensions.h"
#include "game/inventory/inventory_manager.h"

namespace UI {

namespace Signals = Architecture::Signals;

void UIResourceDisplay::OnEnable() {
    Signals::SignalRegistry::Get<Signals::OnResourceChanged>().AddListener(this, &UIResourceDisplay::Set);
    // Changes made while the component was disabled were not heard, so the total is read afresh.
    if (auto* wallet = CachedSystem(_inventoryManager)) Set(TargetType, wallet->GetResource(TargetType));
}

void UIResourceDisplay::OnDisable() {
    Signals::SignalRegistry::Get<Signals::OnResourceChanged>().RemoveListener(this, &UIResourceDisplay::Set);
}

void UIResourceDisplay::Set(Inventory::ResourceType type, std::int32_t amount) {
    // The signal reports other resources too.
    if (type != TargetType) return;
    auto* label = Label.Get();
    if (!label) return;
    // Icon indexes start one below the enum values, so value 1 uses sprite 0.
    label->SetText(fmt::format(fmt::runtime(FORMAT), static_cast<int>(type) - 1,
                               Architecture::Extensions::StringExtensions::ToKiloFormatString(amount)));
}

}  // namespace UI
