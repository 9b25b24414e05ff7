/*
 * Ties six tab buttons to equipment slots and holds what the row list needs between calls: the
 * pool, the rows in use and the creature being dressed. The tab handlers lead to Set, and a tapped
 * row leads to Equip. The creature should be given before Set, which reads it to decide which row
 * is marked.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/architecture/i_system.h"
#include "game/creatures/creature.h"
#include "game/definitions/equipment_definition.h"
#include "game/vocabulary/definition_enums.h"
#include "platform/runtime/component.h"
#include "platform/ui/button.h"
#include "platform/ui/object_pool.h"

namespace UI {

// Rows appear here only as pointers and Ref arguments, so the full type is needed just in the
// .cpp.
class EquipmentSlotListItemUI;

// The dressing tab of the creature screen: the cosmetics of one slot, the worn one marked.
class CreatureEquipmentPartPanel : public Platform::Component, public Architecture::ICanGetSystem {
public:
    static constexpr std::string_view TypeFullName = "UI.CreatureEquipmentPartPanel";
    using RowTemplate = std::function<Platform::GameObject*(Platform::GameObject* parent)>;
    static constexpr int POOL_CAPACITY = 6;
    static constexpr int POOL_MAX_SIZE = 10000;

    Platform::Ref<Platform::GameObject> EquipmentParent;
    // Makes one new row under the given parent when the pool has none to reuse; left unset, the
    // list stays empty.
    RowTemplate EquipmentPrefab;
    Platform::Ref<Platform::Button> EyesButton, EyebrowsButton, MouthButton, TopButton, FaceButton, BackButton;

    Architecture::IArchitecture* GetArchitecture() const override;

    void FilterEyes() { Filter(EyesButton, Definitions::EquipSlotType::Eye); }
    void FilterEyeBrows() { Filter(EyebrowsButton, Definitions::EquipSlotType::Brow); }
    void FilterMouth() { Filter(MouthButton, Definitions::EquipSlotType::Mouth); }
    void FilterTop() { Filter(TopButton, Definitions::EquipSlotType::Top); }
    void FilterFace() { Filter(FaceButton, Definitions::EquipSlotType::Body); }
    void FilterBack() { Filter(BackButton, Definitions::EquipSlotType::Back); }

    // Replaces the shown rows. The definitions must not be null, since their slot is read once a
    // creature is set.
    void Set(const std::vector<std::shared_ptr<Definitions::EquipmentDefinition>>& definitions);
    // Does nothing if the creature, the row or the definition is null. Whether the cosmetic is
    // unlocked is checked by the tap listener, not here.
    void Equip(EquipmentSlotListItemUI* row, const std::shared_ptr<Definitions::EquipmentDefinition>& definition);
    // Redraws nothing: the rows keep their markers until the next Set or Equip.
    void SetCreature(const std::shared_ptr<Creatures::Creature>& creature) { _currentCreature = creature; }

    const std::vector<EquipmentSlotListItemUI*>& Tracked() const { return _tracked; }
    std::string TypeName() const override { return std::string(TypeFullName); }

private:
    void Filter(const Platform::Ref<Platform::Button>& tab, Definitions::EquipSlotType slot);
    void ClearList();
    void EnsurePool();

    // Non-owning pointers to the rows in use, added when the pool hands one out and removed when
    // it is released or destroyed.
    std::vector<EquipmentSlotListItemUI*> _tracked;
    // Declared after the list its callbacks use, so it goes first.
    std::unique_ptr<Platform::ObjectPool<Platform::Ref<EquipmentSlotListItemUI>>> _pool;
    // While this is null no row is marked as worn.
    std::shared_ptr<Creatures::Creature> _currentCreature;
};

}  // namespace UI
