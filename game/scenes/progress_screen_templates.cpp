#include "game/scenes/progress_screen_templates.h"

#include "game/scenes/station_screen_widgets.h"
#include "game/screens/progress/idle_gold_popup_ui.h"
#include "game/ui/resource_cost_display_label.h"

namespace Scenes::ProgressScreenTemplates {

namespace {

using namespace StationWidgets;
using Platform::GameObject;
using Platform::Vector2;

UI::ResourceCostDisplayLabel* PriceLabel(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                         float fontSize) {
    auto* label = Text(name, parent, position, size, "", fontSize);
    return label->GetGameObject()->AddComponent<UI::ResourceCostDisplayLabel>();
}

}  // namespace

UI::IdleGoldPopupUI* BuildIdleGoldPopup(GameObject* canvas) {
    GameObject* root = nullptr;
    auto* object = ElementObject("IdleGoldPopupUI", canvas, root);
    auto* popup = object->AddComponent<UI::IdleGoldPopupUI>();
    Platform::Ref<UI::IdleGoldPopupUI> self(popup);
    Shade(root);
    auto* panel = Placed("Panel", root, {0.5f, 0.5f}, {900, 860});
    Backdrop(panel, PANEL);
    Text("Title", panel, {0, 330}, {820, 90}, "Welcome back!", 60);
    Text("Message", panel, {0, 220}, {820, 110}, "Your workshop earned while you were away:", 38);
    auto* card = Placed("Earnings", panel, {0.5f, 0.5f}, {600, 150}, {0, 70});
    Backdrop(card, CARD, false);
    popup->GoldLabel = PriceLabel("Gold", card, {0, 0}, {560, 120}, 64);
    Button("AdButton", panel, {0, -120}, {640, 150}, "Watch ad: double it", [self] {
        if (self) self->WatchAd();
    }, GO, 44);
    Button("CollectButton", panel, {0, -300}, {460, 120}, "Collect", [self] {
        if (self) self->Collect();
    }, CARD, 42);
    return popup;
}

}  // namespace Scenes::ProgressScreenTemplates
