#pragma once

#include "platform/core/math.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/scroll_rect.h"

namespace Scenes::Kit {

// A scroll view's content object, whose children are laid out by a layout group, and its scroller.
struct ScrollList {
    Platform::GameObject* Content = nullptr;
    Platform::ScrollRect* Scroll = nullptr;
};

ScrollList VerticalList(Platform::GameObject* parent, Platform::Vector2 anchor, Platform::Vector2 size,
                        Platform::Vector2 position, float spacing);
ScrollList HorizontalList(Platform::GameObject* parent, Platform::Vector2 anchor, Platform::Vector2 size,
                          Platform::Vector2 position, float spacing);

}  // namespace Scenes::Kit
