#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/vocabulary/resource_type.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/label.h"

namespace UI {

// Writes currency amounts with their icons from the shared icon sheet.
class ResourceCostDisplayLabel : public Platform::Component {
public:
    // Icon {0} of the interface icon sheet before the text {1}.
    static constexpr const char* SPRITE_TAG = "<sprite index=[{0}]> {1}";

    // With several amounts, each goes on its own line.
    bool IndividualLines = false;

    // The icon of a currency: its number minus one (gold 0, seeds 1, premium 2).
    static int IconIndex(Inventory::ResourceType type) { return static_cast<int>(type) - 1; }

    void Set(Inventory::ResourceType stat, int amount);
    // Amounts in the order given (pairs of currency and amount).
    template <class Amounts>
    void Set(const Amounts& amounts, bool kiloFormat) {
        std::vector<std::pair<Inventory::ResourceType, int>> pieces;
        for (const auto& [type, amount] : amounts) pieces.emplace_back(type, static_cast<int>(amount));
        SetPieces(pieces, kiloFormat);
    }
    void Hide();

    Platform::Label* GetLabel() const { return _label.Get(); }
    std::string TypeName() const override { return "UI.ResourceCostDisplayLabel"; }

protected:
    void Awake() override;

private:
    void SetPieces(const std::vector<std::pair<Inventory::ResourceType, int>>& amounts, bool kiloFormat);
    Platform::Label* TakeLabel();

    Platform::Ref<Platform::Label> _label;
};

}  // namespace UI
