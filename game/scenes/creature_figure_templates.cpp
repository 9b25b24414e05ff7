#include "game/scenes/creature_figure_templates.h"

#include "game/architecture/definition_library.h"
#include "game/creatures/figure_slot_layout.h"
#include "platform/assets/asset_loader.h"
#include "platform/runtime/game_object.h"
#include "platform/world/animator.h"
#include "platform/world/sprite_renderer.h"

namespace Scenes {

namespace {

using Creatures::EquipmentSlot;
using Creatures::FigureSlotLayout;
using Definitions::EquipSlotType;

// Per-cosmetic placements where a worn item does not fill its slot's box as it is, kept only in the
// slot the cosmetic is worn in.
constexpr EquipmentSlot::AssetPlacement TOP_PLACEMENTS[]{
    {"Worn_FlowerCrown", {{0, 0.05f, 0}, 0, {1.1f, 1.1f, 1}}},
    {"Worn_WizardHat", {{0, 0.08f, 0}, 0, {1, 1.25f, 1}}},
};
constexpr EquipmentSlot::AssetPlacement BACK_PLACEMENTS[]{{"Worn_LanternPack", {{0.1f, 0, 0}, 0, {0.9f, 0.9f, 1}}}};
constexpr EquipmentSlot::AssetPlacement EYE_PLACEMENTS[]{{"Worn_Monocle", {{0.12f, 0, 0}, 0, {0.5f, 0.5f, 1}}}};
constexpr EquipmentSlot::AssetPlacement BROW_PLACEMENTS[]{{"Worn_BushyBrows", {{0, 0, 0}, 0, {1, 1.7f, 1}}}};
constexpr EquipmentSlot::AssetPlacement MOUTH_PLACEMENTS[]{{"Worn_GoldenGrin", {{0, 0, 0}, 0, {1, 0.36f, 1}}}};

// Where each slot sits on the figure, with the worn item's size on a figure about one unit tall (a
// hat over the head, brows a thin bar); the back is drawn behind the body.
constexpr FigureSlotLayout::Entry SLOT_LAYOUTS[]{
    {EquipSlotType::Top, "Slot_Top", {0, 0.55f, 0}, {{0.6f, 0.6f}, 14}, TOP_PLACEMENTS},
    {EquipSlotType::Body, "Slot_Body", {0, -0.2f, 0}, {{0.55f, 0.55f}, 11}, {}},
    {EquipSlotType::Back, "Slot_Back", {0.15f, 0.05f, 0}, {{0.6f, 0.6f}, 5}, BACK_PLACEMENTS},
    {EquipSlotType::Eye, "Slot_Eye", {0, 0.15f, 0}, {{0.45f, 0.45f}, 13}, EYE_PLACEMENTS},
    {EquipSlotType::Brow, "Slot_Brow", {0, 0.3f, 0}, {{0.42f, 0.08f}, 12}, BROW_PLACEMENTS},
    {EquipSlotType::Mouth, "Slot_Mouth", {0, -0.02f, 0}, {{0.3f, 0.3f}, 12}, MOUTH_PLACEMENTS},
};

// Work poses first, then the rest poses; a station's animation index picks the rest length from here.
const std::vector<Platform::AnimationClip>& FigureClips() {
    // Made once, on the first call. The order matters because clips are also picked by index: a
    // clip inserted in the middle would shift the ones after it.
    static const std::vector<Platform::AnimationClip> clips{
        {"Idle", 1.0f}, {"RestSit", 4.0f}, {"RestStretch", 5.0f}, {"RestNap", 6.0f}};
    return clips;
}

}  // namespace

Platform::GameObject* BuildCreatureFigure(Platform::GameObject* parent, const std::string& key,
                                          const std::string& bodySprite) {
    auto* figure = Platform::GameObject::Create(key, parent);
    auto* animator = figure->AddComponent<Platform::Animator>();
    animator->Clips = FigureClips();
    animator->SetFloat("IdleAnim", 0);
    animator->SetFloat("XMove", 0);
    animator->SetFloat("YMove", 0);
    animator->Play("Idle");
    auto* body = Platform::GameObject::Create("Body", figure);
    auto* renderer = body->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(Platform::AssetLoader::Current().GetSprite(bodySprite));
    renderer->SortingOrder = 10;
    figure->AddComponent<FigureSlotLayout>()->Entries = SLOT_LAYOUTS;
    return figure;
}

void RegisterCreatureFigureTemplates(const std::vector<std::shared_ptr<Definitions::CreatureDefinition>>& species) {
    auto& loader = Platform::AssetLoader::Current();
    for (const auto& definition : species) {
        if (!definition || definition->WorldObject.empty() || loader.HasTemplate(definition->WorldObject)) continue;
        const std::string key = definition->WorldObject;
        const std::string sprite = definition->DisplaySprite ? definition->DisplaySprite->Name : key;
        loader.RegisterTemplate(
            key, [key, sprite](Platform::GameObject* parent) { return BuildCreatureFigure(parent, key, sprite); });
    }
}

void RegisterCreatureFigureTemplates() {
    auto* library = Architecture::Core::DefinitionLibrary::instance();
    if (!library) return;
    RegisterCreatureFigureTemplates(library->GetAll<Definitions::CreatureDefinition>(
        [](const std::shared_ptr<Definitions::CreatureDefinition>&) { return true; }));
}

}  // namespace Scenes
