/*
 * Assembles one sell tray widget: an outer object holding the logic and the button, and an inner
 * plate holding all that is seen. The parts the widget changes later are handed to it through its
 * fields while building.
 */
#include "game/scenes/sell_tray_widget_template.h"

#include "game/scenes/hud_ui_kit.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/ui/sell_tray/item_sell_ui.h"

namespace Scenes {

// The anchor {0, 0.5} ties the widget to the middle of its parent's left edge.
Platform::GameObject* SellTrayWidgetTemplate::Build(Platform::GameObject* parent) {
    auto* object = HudUiKit::Placed("ItemSellUI", parent, {0, 0.5f}, {WIDTH, HEIGHT});
    auto* widget = object->AddComponent<UI::ItemSellUI>();
    auto* button = object->AddComponent<Platform::Button>();
    // The tap handler goes through a checked reference, so it does nothing once Get returns null.
    Platform::Ref<UI::ItemSellUI> self(widget);
    button->onClick.AddPersistentListener([self] {
        if (auto* w = self.Get()) w->Collect();
    });

    // The first child is the part that slides in.
    auto* slide = HudUiKit::Placed("Slide", object, {0.5f, 0.5f}, {WIDTH, HEIGHT});
    HudUiKit::Plate(slide, HudUiKit::ROW);
    // On the 150 high plate, anchors 0.64 and 0.2 lie at 96 and 30, which puts the icon above the
    // price.
    widget->DisplayImage = HudUiKit::Icon("Icon", slide, {0.5f, 0.64f}, {84, 84});
    auto* price = HudUiKit::Text("Price", slide, {0.5f, 0.2f}, {WIDTH, 44}, 26, HudUiKit::INK);
    widget->SellLabel = price->GetGameObject()->AddComponent<UI::ResourceCostDisplayLabel>();
    auto* sale = HudUiKit::Placed("SaleText", slide, {0.5f, 0.62f}, {WIDTH, 44});
    HudUiKit::Plate(sale, HudUiKit::BADGE)->RaycastTarget = false;
    HudUiKit::Text("Label", sale, {0.5f, 0.5f}, {WIDTH, 44}, 26, HudUiKit::CREAM, "1/2 PRICE");
    sale->SetActive(false);
    widget->SaleText = sale;
    return object;
}

}  // namespace Scenes
