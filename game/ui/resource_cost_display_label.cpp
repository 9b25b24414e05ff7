/*
 * Builds rich text for one or several currency amounts, each an icon tag followed by a number, and
 * writes it to the label on the same object. The label is looked up on first use and then kept, so
 * the setters also work before Awake has run. Without a label they do nothing.
 */
#include "game/ui/resource_cost_display_label.h"

#include <fmt/format.h>

#include "game/common/string_extensions.h"
#include "platform/runtime/game_object.h"

namespace UI {

using Architecture::Extensions::StringExtensions;

void ResourceCostDisplayLabel::Awake() { TakeLabel(); }

Platform::Label* ResourceCostDisplayLabel::TakeLabel() {
    if (!_label) _label = GetGameObject()->GetComponent<Platform::Label>();
    return _label.Get();
}

void ResourceCostDisplayLabel::Set(Inventory::ResourceType stat, int amount) {
    auto* label = TakeLabel();
    if (!label) return;
    label->SetText(
        fmt::format(fmt::runtime(SPRITE_TAG), IconIndex(stat), StringExtensions::ToKiloFormatString(amount)));
}

void ResourceCostDisplayLabel::SetPieces(const std::vector<std::pair<Inventory::ResourceType, int>>& amounts,
                                         bool kiloFormat) {
    auto* label = TakeLabel();
    if (!label) return;
    std::string text;
    // Each piece ends in a space, and with IndividualLines also in a line break, the last piece
    // included. An empty list leaves the text empty, which clears the label.
    for (const auto& [type, amount] : amounts) {
        const std::string shown =
            kiloFormat ? StringExtensions::ToKiloFormatString(amount) : StringExtensions::FormatGrouped(amount);
        text += fmt::format(fmt::runtime(SPRITE_TAG), IconIndex(type), shown) + " ";
        if (IndividualLines) text += "\n";
    }
    label->SetText(text);
}

void ResourceCostDisplayLabel::Hide() {
    if (auto* label = TakeLabel()) label->SetText("");
}

}  // namespace UI
