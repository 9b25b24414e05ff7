#pragma once

#include "platform/runtime/game_object.h"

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
};

}  // namespace Architecture::Extensions
