/*
 * Wraps Kit::Button with the link colour, body text and no offset, passing an empty handler so no
 * listener is bound.
 */
#include "game/scenes/link_button.h"

#include "game/scenes/kit/widget_kit.h"

namespace Scenes {

Platform::Button* LinkButton(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                             Platform::Vector2 size, const std::string& text) {
    return Kit::Button(name, parent, anchor, size, {0, 0}, text, {}, Kit::LINK, Kit::BODY_TEXT);
}

}  // namespace Scenes
