/*
 * Shows the cosmetics of one slot as pooled rows and puts a tapped one on the current creature. A
 * tab goes through Filter to Set, which hands the shown rows back to the pool before taking rows
 * for the new list. The pool's callbacks keep _tracked in step with the rows in use, and Equip
 * relies on it to move the worn marker.
 */
#include "game/screens/creatures/creature_equipment_part_panel.h"

#include <algorithm>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/creatures/puppet_manager.h"
#include "game/ui/rows/equipment_slot_list_item_ui.h"
#include "platform/runtime/game_object.h"

namespace UI {

Architecture::IArchitecture* CreatureEquipmentPartPanel::GetArchitecture() const {
    return Architecture::Engine::Interface();
}

void CreatureEquipmentPartPanel::Filter(const Platform::Ref<Platform::Button>& tab, Definitions::EquipSlotType slot) {
    // The address decides which tab is the chosen one, so a copied Ref would leave all six buttons
    // enabled.
    for (const auto* button : {&EyesButton, &EyebrowsButton, &MouthButton, &TopButton, &FaceButton, &BackButton})
        if (auto* b = button->Get()) b->SetInteractable(button != &tab);
    std::vector<std::shared_ptr<Definitions::EquipmentDefinition>> list;
    if (auto* library = Architecture::Core::DefinitionLibrary::instance())
        for (const auto& cosmetic : library->GetAll<Definitions::EquipmentDefinition>())
            if (cosmetic && cosmetic->EquipSlot == slot) list.push_back(cosmetic);
    Set(list);
}

void CreatureEquipmentPartPanel::EnsurePool() {
    if (_pool) return;
    _pool = std::make_unique<Platform::ObjectPool<Platform::Ref<EquipmentSlotListItemUI>>>(
        [this]() -> Platform::Ref<EquipmentSlotListItemUI> {
            // Without a template or a parent this yields an empty Ref, which the other callbacks
            // and Set skip.
            auto* row = EquipmentPrefab && EquipmentParent ? EquipmentPrefab(EquipmentParent.Get()) : nullptr;
            return Platform::Ref<EquipmentSlotListItemUI>(row ? row->GetComponent<EquipmentSlotListItemUI>() : nullptr);
        },
        [this](Platform::Ref<EquipmentSlotListItemUI> ref) {
            auto* row = ref.Get();
            if (!row) return;
            _tracked.push_back(row);
            row->GetGameObject()->SetActive(true);
        },
        [this](Platform::Ref<EquipmentSlotListItemUI> ref) {
            auto* row = ref.Get();
            if (!row) return;
            // The listener holds the cosmetic of the row's last use, so it is removed before the
            // row waits for reuse.
            if (auto* button = row->GetGameObject()->GetComponent<Platform::Button>())
                button->onClick.RemoveAllListeners();
            row->GetGameObject()->SetActive(false);
            std::erase(_tracked, row);
        },
        [this](Platform::Ref<EquipmentSlotListItemUI> ref) {
            // Rows already gone with the scene need nothing more.
            auto* row = ref.Get();
            if (!row) return;
            std::erase(_tracked, row);
            Platform::Destroy(row->GetGameObject());
        },
        true, POOL_CAPACITY, POOL_MAX_SIZE);
}

void CreatureEquipmentPartPanel::ClearList() {
    if (!EquipmentParent || !_pool) return;
    // Released rows stay under the parent but inactive. Skipping them keeps a row from being
    // returned to the pool twice.
    for (auto* child : EquipmentParent->Children())
        if (child->ActiveSelf())
            if (auto* row = child->GetComponent<EquipmentSlotListItemUI>())
                _pool->Release(Platform::Ref<EquipmentSlotListItemUI>(row));
}

void CreatureEquipmentPartPanel::Set(
    const std::vector<std::shared_ptr<Definitions::EquipmentDefinition>>& definitions) {
    EnsurePool();
    ClearList();
    Platform::Ref<CreatureEquipmentPartPanel> self(this);
    int position = 0;
    for (const auto& definition : definitions) {
        auto* row = _pool->Get().Get();
        if (!row) continue;
        // A reused row still has its old place among the children, so it is moved to its place in
        // the list. The position advances only for rows obtained, which leaves no gaps.
        row->GetGameObject()->SetSiblingIndex(position++);
        // The pointers are compared, so the creature has to wear this very definition object for
        // the row to be marked.
        const bool equipped = _currentCreature && _currentCreature->GetEquipment(definition->EquipSlot) == definition;
        row->Set(definition, equipped);
        auto* button = row->GetGameObject()->GetComponent<Platform::Button>();
        if (!button) continue;
        // A row must start without listeners, or one tap would also run those added earlier.
        button->onClick.RemoveAllListeners();
        Platform::Ref<EquipmentSlotListItemUI> rowRef(row);
        // Panel and row are looked up again at the tap, since either may be gone by then.
        button->onClick.AddListener([self, rowRef, definition] {
            auto* panel = self.Get();
            auto* tapped = rowRef.Get();
            // A locked cosmetic cannot be worn.
            if (panel && tapped && tapped->HasUnlocked()) panel->Equip(tapped, definition);
        });
    }
}

void CreatureEquipmentPartPanel::Equip(EquipmentSlotListItemUI* row,
                                       const std::shared_ptr<Definitions::EquipmentDefinition>& definition) {
    if (!_currentCreature || !row || !definition) return;
    _currentCreature->SetEquipment(definition);
    row->Set(definition, true);
    // Clears the marker on the tracked rows, the tapped one included, so its own marker has to be
    // set afterwards.
    for (auto* other : _tracked) other->SetEquipped(false);
    row->SetEquipped(true);
    if (auto* stage = GetArchitecture()->GetMono<Creatures::PuppetManager>())
        stage->RequestCharacter(_currentCreature, true);
}

}  // namespace UI
