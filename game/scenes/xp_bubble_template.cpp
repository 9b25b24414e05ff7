/*
 * Supplies the template for a tappable bubble and builds the canvas such bubbles float on. The
 * first request for the template registers the build function with the asset loader, and every
 * request then fetches it by the same key. A tap on a built bubble runs Collect on its popup
 * component.
 */
#include "game/scenes/xp_bubble_template.h"

#include "game/scenes/kit/widget_kit.h"
#include "game/screens/progress/xp_clicker_popup.h"
#include "platform/assets/asset_loader.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Scenes {

namespace {

using Platform::GameObject;

// Beneath the main interface canvas (sorting order 0).
constexpr int BUBBLE_CANVAS_ORDER = -1;
constexpr Platform::Vector2 BUBBLE_SIZE{150, 150};

GameObject* BuildBubble(GameObject* parent) {
    auto* object = GameObject::Create(XP_BUBBLE_TEMPLATE, parent);
    object->AddComponent<Platform::RectTransform>()->Setup({0, 0}, {0, 0}, {0.5f, 0.5f}, BUBBLE_SIZE, {0, 0});
    object->AddComponent<Platform::Image>()->SetSprite(XP_BUBBLE_SPRITE);
    auto* bubble = object->AddComponent<UI::XpClickerPopup>();
    // The click listener keeps a Ref instead of the raw pointer, so it can test that the component
    // is still there before calling Collect.
    Platform::Ref<UI::XpClickerPopup> self(bubble);
    object->AddComponent<Platform::Button>()->onClick.AddPersistentListener([self] {
        if (self) self->Collect();
    });
    return object;
}

}  // namespace

std::shared_ptr<const Platform::ObjectTemplate> XpBubbleTemplate() {
    auto& loader = Platform::AssetLoader::Current();
    if (!loader.HasTemplate(XP_BUBBLE_TEMPLATE)) loader.RegisterTemplate(XP_BUBBLE_TEMPLATE, BuildBubble);
    return loader.GetTemplate(XP_BUBBLE_TEMPLATE);
}

GameObject* BuildXpBubbleCanvas() { return Kit::Canvas(XP_BUBBLE_CANVAS, BUBBLE_CANVAS_ORDER); }

}  // namespace Scenes
