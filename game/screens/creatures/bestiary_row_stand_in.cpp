/*
 * Fills a list row for a species and shows its name and normal colours only when the player's
 * creature count for it is above zero.
 */
#include "game/screens/creatures/bestiary_row_stand_in.h"

#include "game/architecture/engine.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/creature_definition.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {

void BestiaryRowStandIn::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    GenericListItemUI::SetUI(target);
    const auto* species = dynamic_cast<const Definitions::CreatureDefinition*>(target.get());
    auto* roster = Architecture::Engine::Interface()->GetSystem<Creatures::CreatureManager>();
    // A target of another type or a missing creature manager counts as not owned, which also keeps
    // species from being read through null below.
    const bool owned = species && roster && roster->CreatureCount(species) > 0;
    if (auto* image = DisplayImage.Get()) image->Color = owned ? Platform::Color::White() : Platform::Color::Black();
    if (auto* label = DisplayNameLabel.Get()) label->SetText(owned ? species->DisplayName : "?");
}

}  // namespace UI
