/*
 * Builds one sell tray widget: a root object with the component and the button, and a Slide child
 * that carries everything visible. A tap calls Collect through a Ref, which is checked on each
 * click.
 */
#include "game/scenes/sell_tray_widget_template.h"

#include "game/scenes/kit/widget_kit.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/ui/sell_tray/item_sell_ui.h"

namespace Scenes {

// Slide has to stay the first child of the root, so anything new belongs inside it or after it.
Platform::GameObject* SellTrayWidgetTemplate::Build(Platform::GameObject* parent) {
    auto* object = Kit::Placed("ItemSellUI", parent, {0, 0.5f}, {WIDTH, HEIGHT});
    auto* widget = object->AddComponent<UI::ItemSellUI>();
    auto* button = object->AddComponent<Platform::Button>();
    Platform::Ref<UI::ItemSellUI> self(widget);
    button->onClick.AddPersistentListener([self] {
        if (auto* w = self.Get()) w->Collect();
    });

    // The first child is the part that slides in.
    auto* slide = Kit::Placed("Slide", object, {0.5f, 0.5f}, {WIDTH, HEIGHT});
    Kit::Plate(slide, Kit::PANEL);
    widget->DisplayImage = Kit::Icon("Icon", slide, {0.5f, 0.64f}, {84, 84});
    widget->SellLabel = Kit::PriceLabel("Price", slide, {0.5f, 0.2f}, {WIDTH, 44}, {0, 0}, Kit::SMALL_TEXT);
    auto* sale = Kit::Placed("SaleText", slide, {0.5f, 0.62f}, {WIDTH, 44});
    Kit::Plate(sale, Kit::BADGE)->RaycastTarget = false;
    Kit::Text("Label", sale, {0.5f, 0.5f}, {WIDTH, 44}, {0, 0}, "1/2 PRICE", Kit::SMALL_TEXT, Kit::LIGHT_INK);
    // Hidden by default, so a widget shows the half-price marker only once its SaleText is
    // switched on.
    sale->SetActive(false);
    widget->SaleText = sale;
    return object;
}

}  // namespace Scenes
