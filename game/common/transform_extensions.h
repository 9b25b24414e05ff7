#pragma once

#include "platform/runtime/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace Architecture::Extensions {

// Scene-object conveniences.
class TransformExtensions {
public:
    // The object's T when it has one, else a newly added one.
    template <class T>
    static T* GetOrAddComponent(Platform::GameObject* object) {
        if (T* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }

    // The content position that brings a row of the scroll view into view: after a layout pass,
    // zero minus (content local position + child local position), x and y only.
    static Platform::Vector2 GetSnapToPositionToBringChildIntoView(const Platform::ScrollRect& instance,
                                                                    const Platform::RectTransform& child) {
        Platform::Canvas::ForceUpdateCanvases();
        const Platform::Vector3 content =
            instance.Content ? instance.Content->LocalPosition() : Platform::Vector3::Zero();
        const Platform::Vector3 row = child.LocalPosition();
        return Platform::Vector2{0, 0} - Platform::Vector2{content.x + row.x, content.y + row.y};
    }
};

}  // namespace Architecture::Extensions
