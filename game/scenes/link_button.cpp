#include "game/scenes/link_button.h"

#include "game/scenes/kit/widget_kit.h"
#include "platform/ui/label.h"

namespace Scenes {

Platform::Button* LinkButton(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                             Platform::Vector2 size, const std::string& text) {
    auto* button = Kit::Button(name, parent, anchor, size, {0, 0}, text, {}, Kit::LINK, Kit::BODY_TEXT);
    button->GetGameObject()->Find("Label")->GetComponent<Platform::Label>()->Color = Platform::Color::White();
    return button;
}

}  // namespace Scenes
