#pragma once

#include <functional>
#include <string>

#include "game/scenes/kit/palette.h"
#include "game/scenes/kit/sizes.h"
#include "platform/core/math.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {
class ResourceCostDisplayLabel;
}

// The pieces every scene builder lays interface objects out with, as the editor would. Every piece
// is placed the same way: its name, its parent, then the point of the parent it hangs from
// (`anchor`), its `size` and its centre's offset from that point (`position`).
namespace Scenes::Kit {

inline constexpr const char* PANEL_SHAPE = "UI_Panel";
inline constexpr const char* BUTTON_SHAPE = "UI_Button";
inline constexpr const char* CIRCLE_SHAPE = "UI_Circle";

// A screen-overlay canvas at the reference resolution, with its rectangle.
Platform::GameObject* Canvas(const std::string& name, int sortingOrder = 0);
// A rectangle filling its parent.
Platform::GameObject* Stretched(const std::string& name, Platform::GameObject* parent);
Platform::GameObject* Placed(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                             Platform::Vector2 size, Platform::Vector2 position = {0, 0});

// A flat colour over the whole object.
Platform::Image* Backdrop(Platform::GameObject* object, Platform::Color color, bool takesTaps = true);
// A rounded plate of the interface's white chrome, tinted.
Platform::Image* Plate(Platform::GameObject* object, Platform::Color color, const char* shape = PANEL_SHAPE);
// A picture that takes no taps.
Platform::Image* Icon(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                      Platform::Vector2 size, Platform::Vector2 position = {0, 0});
// A text that takes no taps.
Platform::Label* Text(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                      Platform::Vector2 size, Platform::Vector2 position = {0, 0}, const std::string& text = "",
                      float fontSize = BODY_TEXT, Platform::Color color = INK);
// A text that shows a price or an amount of a resource with its icon.
UI::ResourceCostDisplayLabel* PriceLabel(const std::string& name, Platform::GameObject* parent,
                                         Platform::Vector2 anchor, Platform::Vector2 size,
                                         Platform::Vector2 position = {0, 0}, float fontSize = LABEL_TEXT,
                                         Platform::Color color = INK);

// A rounded button without a caption; the caller adds its pictures and binds the click.
Platform::Button* PlateButton(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                              Platform::Vector2 size, Platform::Vector2 position = {0, 0},
                              Platform::Color color = CHROME);
// A rounded button with a centred "Label" in the ink that reads on its colour, bound to `onClick` as the
// scene's own binding.
Platform::Button* Button(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                         Platform::Vector2 size, Platform::Vector2 position, const std::string& caption,
                         std::function<void()> onClick = {}, Platform::Color color = GO, float fontSize = BODY_TEXT);
// A tab of a tab bar: drawn in the chosen colour while it is the shown one (not interactable).
Platform::Button* Tab(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                      Platform::Vector2 size, Platform::Vector2 position, const std::string& caption,
                      std::function<void()> onClick, float fontSize);
// A small red dot with "!" at the top right corner of its parent, hidden until lit.
Platform::GameObject* Badge(Platform::GameObject* parent, const std::string& name = "Badge");

// A centred "Panel" of the light page colour.
Platform::GameObject* Panel(Platform::GameObject* parent, Platform::Vector2 size);
// A full-screen shade that takes every tap under a popup.
Platform::GameObject* Shade(Platform::GameObject* root);
// The element's always-active object and its "Root" child (full screen, with an alpha group).
Platform::GameObject* ElementObject(const std::string& name, Platform::GameObject* canvas, Platform::GameObject*& root);

}  // namespace Scenes::Kit
