#pragma once

#include <memory>

#include "platform/runtime/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/world/texture_2d.h"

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

    // A picture of its own with the full rectangle of a render target, which the next drawing into
    // the target leaves as it is.
    static std::shared_ptr<Platform::Texture2D> ToTexture2D(const Platform::Texture2D& renderTexture) {
        return std::make_shared<Platform::Texture2D>(renderTexture);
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
