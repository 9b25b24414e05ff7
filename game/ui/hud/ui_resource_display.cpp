/*
 * Writes one currency's total to a label, once on enabling and then on each matching resource
 * signal. Set serves both paths and remembers the text, type and range last written, so that
 * totals sharing a short form skip the formatting.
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
    if (auto* wallet = CachedSystem(_inventoryManager)) Set(TargetType, wallet->GetResource(TargetType));
}

void UIResourceDisplay::OnDisable() {
    Signals::SignalRegistry::Get<Signals::OnResourceChanged>().RemoveListener(this, &UIResourceDisplay::Set);
}

void UIResourceDisplay::Set(Inventory::ResourceType type, std::int32_t amount) {
    // The signal reports every resource type, and this label follows just one.
    if (type != TargetType) return;
    auto* label = Label.Get();
    if (!label) return;
    // At scale the total moves many times a frame while its short form moves far less often.
    if (_shownType == type && amount >= _shownSpan.first && amount <= _shownSpan.second && label->Text() == _shownText)
        return;
    using Architecture::Extensions::StringExtensions;
    // The sprite index is one below the enum value: a type of value 3 gives index 2.
    _shownText =
        fmt::format(fmt::runtime(FORMAT), static_cast<int>(type) - 1, StringExtensions::ToKiloFormatString(amount));
    _shownSpan = StringExtensions::KiloFormatSpan(amount);
    _shownType = type;
    label->SetText(_shownText);
}

}  // namespace UI
