/*
 * Fills a decoration row, then asks the world whether that decoration already stands there, which
 * blocks the button and shows the marker.
 */
#include "game/ui/rows/decoration_slot_ui.h"

#include "game/definitions/decoration_definition.h"
#include "game/world/world_manager.h"

namespace UI {

void DecorationSlotUI::Awake() { _button = GetGameObject()->GetComponent<Platform::Button>(); }

void DecorationSlotUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    GenericListItemUI::SetUI(target);
    auto* button = _button.Get();
    auto* marker = AlreadyPlaced.Get();
    // Reset before the early return, so a reused row showing a rug or another kind of target is
    // selectable and unmarked.
    if (button) button->SetInteractable(true);
    if (marker) marker->SetActive(false);
    const auto* decoration = dynamic_cast<const Definitions::DecorationDefinition*>(target.get());
    if (!decoration || decoration->Category == Definitions::StructureCategory::Rugs) return;
    auto* world = CachedSystem(_worldManager);
    // Without a world, nothing counts as placed.
    const bool placed = world && world->HasStructureDecoration(decoration);
    if (button) button->SetInteractable(!placed);
    if (marker) marker->SetActive(placed);
}

}  // namespace UI
