#pragma once

#include <memory>

#include "game/definitions/trait_definition.h"
#include "game/ui/generic_list_item_ui.h"

namespace UI {

// One trait of a creature at its level, or an empty trait slot. Stands in for the shared trait rows
// until those are part of the game.
class TraitRowStandIn : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.TraitRowStandIn")

    static constexpr const char* EMPTY_SLOT_TEXT = "Find a new trait";

    void SetUI(const std::shared_ptr<Definitions::TraitDefinition>& trait, int level);
    std::shared_ptr<Definitions::TraitDefinition> Trait() const { return _trait; }

private:
    std::shared_ptr<Definitions::TraitDefinition> _trait;
};

}  // namespace UI
