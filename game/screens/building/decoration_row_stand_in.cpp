/*
 * Puts a list row into an unmarked, choosable state, then, for decorations outside the Rugs
 * category, asks the world manager whether it has that decoration and, if so, marks the row and
 * blocks it.
 */
#include "game/screens/building/decoration_row_stand_in.h"

#include "game/architecture/engine.h"
#include "game/definitions/decoration_definition.h"
#include "game/world/world_manager.h"
#include "platform/ui/button.h"

namespace UI {

void DecorationRowStandIn::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    GenericListItemUI::SetUI(target);
    auto* button = GetGameObject()->GetComponent<Platform::Button>();
    // Reset first, because the early return below leaves rugs and non-decoration targets in this
    // state, even on a row that was blocked for an earlier target.
    if (button) button->SetInteractable(true);
    if (auto* marker = AlreadyPlaced.Get()) marker->SetActive(false);
    const auto* decoration = dynamic_cast<const Definitions::DecorationDefinition*>(target.get());
    if (auto* name = DisplayNameLabel.Get()) name->SetText(decoration ? decoration->DisplayName : "");
    if (!decoration || decoration->Category == Definitions::StructureCategory::Rugs) return;
    auto* world = Architecture::Engine::Interface()->GetSystem<World::WorldManager>();
    const bool placed = world && world->HasStructureDecoration(decoration);
    if (button) button->SetInteractable(!placed);
    if (auto* marker = AlreadyPlaced.Get()) marker->SetActive(placed);
}

}  // namespace UI
