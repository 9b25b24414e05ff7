#pragma once

#include <functional>
#include <string>

namespace Platform {

class GameObject;

// An object template by key: its builder makes a fresh copy under the given parent.
struct ObjectTemplate {
    using Builder = std::function<GameObject*(GameObject* parent)>;

    std::string Key;
    Builder Build;

    GameObject* Instantiate(GameObject* parent = nullptr) const { return Build ? Build(parent) : nullptr; }
};

}  // namespace Platform
