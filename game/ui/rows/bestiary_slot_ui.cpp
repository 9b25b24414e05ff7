/*
 * Shows a species' sprite, in its own colours if the player has at least one creature of it and
 * blackened otherwise.
 */
#include "game/ui/rows/bestiary_slot_ui.h"

#include "game/creatures/creature_manager.h"
#include "game/definitions/creature_definition.h"

namespace UI {

Creatures::CreatureManager* BestiarySlotUI::CreatureManager() const { return CachedSystem(_creatureManager); }

void BestiarySlotUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    GenericListItemUI::SetUI(target);
    const auto* species = dynamic_cast<const Definitions::CreatureDefinition*>(target.get());
    auto* image = DisplayImage.Get();
    if (!species || !image) return;
    image->SetSprite(species->DisplaySprite);
    auto* roster = CreatureManager();
    // A missing creature manager counts as owning none.
    const bool owned = roster && roster->CreatureCount(species) > 0;
    // Both cases write the colour, so a row reused for another species does not keep the old tint.
    image->Color = owned ? Platform::Color::White() : Platform::Color::Black();
}

}  // namespace UI
