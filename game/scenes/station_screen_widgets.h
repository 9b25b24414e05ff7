#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"

// The small pieces the station, building and crafting screens are laid out from. Sizes are in
// units of the 1080 x 1920 reference canvas.
namespace Scenes::StationWidgets {

inline constexpr Platform::Color SHADE{0, 0, 0, 0.6f};
inline constexpr Platform::Color PAGE{0.18f, 0.14f, 0.22f, 1};
inline constexpr Platform::Color PANEL{0.95f, 0.92f, 0.85f, 1};
inline constexpr Platform::Color CARD{0.86f, 0.8f, 0.7f, 1};
inline constexpr Platform::Color INK{0.15f, 0.1f, 0.05f, 1};
inline constexpr Platform::Color LIGHT_INK{0.97f, 0.95f, 0.9f, 1};
inline constexpr Platform::Color GO{0.45f, 0.7f, 0.35f, 1};
inline constexpr Platform::Color STOP{0.8f, 0.4f, 0.35f, 1};
inline constexpr Platform::Color TAB{0.68f, 0.58f, 0.82f, 1};

Platform::GameObject* Stretched(const std::string& name, Platform::GameObject* parent);
// Centred on `anchor` of the parent, offset by `position`.
Platform::GameObject* Placed(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                             Platform::Vector2 size, Platform::Vector2 position = {0, 0});
Platform::Image* Backdrop(Platform::GameObject* object, Platform::Color color, bool takesTaps = true);
Platform::Label* Text(const std::string& name, Platform::GameObject* parent, Platform::Vector2 position,
                      Platform::Vector2 size, const std::string& text = "", float fontSize = 40,
                      Platform::Color color = INK);
Platform::Image* Picture(const std::string& name, Platform::GameObject* parent, Platform::Vector2 position,
                         Platform::Vector2 size);
// A coloured button with a centred caption, bound to `onClick` as the scene's own binding.
Platform::Button* Button(const std::string& name, Platform::GameObject* parent, Platform::Vector2 position,
                         Platform::Vector2 size, const std::string& caption, std::function<void()> onClick,
                         Platform::Color color = GO, float fontSize = 40);
// A tab of a tab bar: drawn in the chosen colour while it is the shown one (not interactable).
Platform::Button* Tab(const std::string& name, Platform::GameObject* parent, Platform::Vector2 position,
                      Platform::Vector2 size, const std::string& caption, std::function<void()> onClick, float fontSize);
// A full-screen shade that takes every tap under a popup.
Platform::GameObject* Shade(Platform::GameObject* root);
// The element's always-active object and its "Root" child (full screen, with an alpha group).
Platform::GameObject* ElementObject(const std::string& name, Platform::GameObject* canvas, Platform::GameObject*& root);

// A scroll view: returns the content object; its children are laid out by a layout group.
struct ScrollList {
    Platform::GameObject* Content = nullptr;
    Platform::ScrollRect* Scroll = nullptr;
};
ScrollList VerticalList(Platform::GameObject* parent, Platform::Vector2 position, Platform::Vector2 size, float spacing);
ScrollList HorizontalList(Platform::GameObject* parent, Platform::Vector2 position, Platform::Vector2 size, float spacing);

}  // namespace Scenes::StationWidgets
