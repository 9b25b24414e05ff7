#include "game/scenes/link_button.h"

#include "game/scenes/kit/widget_kit.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Scenes {

Platform::Button* LinkButton(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                             Platform::Vector2 size, const std::string& text) {
    constexpr Platform::Color LINK{0.2f, 0.35f, 0.7f, 1};
    auto* button = Kit::Button(name, parent, anchor, size, {0, 0}, text);
    if (auto* image = button->GetGameObject()->GetComponent<Platform::Image>()) image->Color = LINK;
    if (auto* label = button->GetGameObject()->GetComponentInChildren<Platform::Label>(true)) {
        label->Color = Platform::Color::White();
        label->FontSize = 38;
    }
    return button;
}

}  // namespace Scenes
