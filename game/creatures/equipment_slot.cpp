/*
 * Shows one cosmetic, either as an object instantiated from a template or as a sprite on a child
 * renderer that is reused. SetCosmetic empties the slot and starts the routine, which waits for
 * the visual and places it only if the slot still wants it. Awaiting the routine directly skips
 * that clearing.
 */
#include "game/creatures/equipment_slot.h"

#include "platform/runtime/game_object.h"

namespace Creatures {

void EquipmentSlot::ClearCosmetic() {
    _loading.Stop();
    if (auto* spawned = SpawnedPrefab.Get()) Platform::Destroy(spawned);
    SpawnedPrefab.Reset();
    if (auto* sprite = _visual.Get()) {
        // The renderer is emptied and hidden but not destroyed, so MakeVisual can return it for
        // the next sprite.
        sprite->ClearSprite();
        sprite->GetGameObject()->SetActive(false);
    }
}

void EquipmentSlot::SetCosmetic(const std::shared_ptr<Definitions::EquipmentDefinition>& definition) {
    ClearCosmetic();
    _loading = StartCoroutine(ShowCosmeticRoutine(definition));
}

Platform::Routine EquipmentSlot::ShowCosmeticRoutine(std::shared_ptr<Definitions::EquipmentDefinition> definition) {
    // Taken before the wait, because the slot may be destroyed during it. The check afterwards
    // tests this reference first, so no member of a destroyed slot is read.
    Platform::Ref<EquipmentSlot> self(this);
    // Recorded before the wait so that requests can be told apart: if B is asked for while A
    // loads, A's routine resumes, finds B here and stops.
    _currentDefinition = definition;
    if (!definition) co_return;
    const Definitions::EquipmentDefinition::WorldVisual visual = co_await definition->GetWorldVisual();
    // The slot may have gone while the visual loaded, or a newer cosmetic may have been asked for.
    if (!self || visual.IsEmpty() || _currentDefinition != definition) co_return;
    // A template takes precedence, and the sprite is used only without one. Placements are looked
    // up by the template's key here and by the sprite's name below.
    if (visual.Template) {
        const Placement placement = GetTargetOffset(visual.Template->Key);
        Platform::GameObject* spawned = visual.Template->Instantiate(GetGameObject());
        if (!spawned) co_return;
        auto& transform = spawned->GetTransform();
        transform.LocalPosition = placement.Position;
        transform.LocalRotation = placement.Rotation;
        transform.LocalScale = placement.Scale;
        SpawnedPrefab = spawned;
        co_return;
    }
    auto* sprite = MakeVisual();
    const Placement placement = GetTargetOffset(visual.Sprite->Name);
    sprite->SetSprite(visual.Sprite);
    auto& transform = sprite->GetTransform();
    transform.LocalPosition = placement.Position;
    transform.LocalRotation = placement.Rotation;
    transform.LocalScale = placement.Scale;
    sprite->GetGameObject()->SetActive(true);
}

EquipmentSlot::Placement EquipmentSlot::GetTargetOffset(const std::string& assetName) const {
    for (const auto& placement : Placements)
        if (assetName == placement.Asset) return placement.Where;
    // An asset missing from the table gets the default placement, with no rotation and a scale of
    // one.
    return {};
}

std::shared_ptr<const Platform::Sprite> EquipmentSlot::ShownSprite() const {
    const auto* sprite = _visual.Get();
    return sprite ? sprite->GetSprite() : nullptr;
}

Platform::SpriteRenderer* EquipmentSlot::MakeVisual() {
    if (auto* sprite = _visual.Get()) return sprite;
    auto* visual = Platform::GameObject::Create("Visual", GetGameObject());
    auto* renderer = visual->AddComponent<Platform::SpriteRenderer>();
    renderer->SortingOrder = Look.SortingOrder;
    renderer->Size = Look.Size;
    // Stays hidden until the routine has set its sprite and transform.
    visual->SetActive(false);
    _visual = renderer;
    return renderer;
}

}  // namespace Creatures
