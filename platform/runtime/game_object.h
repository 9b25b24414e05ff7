#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"

namespace Platform {

class Scene;

// Position, scale and rotation (degrees about z) relative to the parent.
struct Transform {
    Vector3 LocalPosition;
    Vector3 LocalScale = Vector3::One();
    float LocalRotation = 0;
    GameObject* Owner = nullptr;

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    // Each point as TransformPoint places it, in one walk up the parents.
    void TransformPoints(Vector3* points, std::size_t count) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
};

class GameObject : public Object {
    // Declared first, so they fill the room the base leaves after its own flag: a large workshop
    // holds tens of thousands of objects.
    bool _activeSelf = true;
    // This object and every ancestor active (and the ancestors alive when it was worked out), kept
    // as objects are activated and moved: a destroyed ancestor takes its descendants with it.
    bool _activeInTree = true;
    bool _destroyQueued = false;

public:
    // Creates an object at the end of the parent's children, or as a root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    ~GameObject() override;

    std::string Name;

    Scene* GetScene() const { return _scene; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return IsAlive() && _activeInTree; }
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Changes whenever any object moves to another parent, so callers can keep what they found above.
    static std::uint64_t ParentingVersion() { return _parentingVersion; }
    // Moves this object under another parent (or to the scene root), at the end or at `index`.
    void SetParent(GameObject* parent, int index = -1);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // Child by name, or a path of names separated by '/'; inactive children included.
    GameObject* Find(const std::string& path) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        MarkInheritedFrameCallbacks<T>(*raw);
        Attach(std::move(component));
        return raw;
    }

    // First component that is a T (exact or derived), alive.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (child->IsAlive())
                if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return _components; }

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!IsAlive() || (!includeInactive && !ActiveInHierarchy())) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
    }

private:
    // A type that keeps the base's empty per-frame callback never joins that frame list, so a large
    // scene's lists hold only what works every frame, not every component until its first frame.
    template <class T>
    static void MarkInheritedFrameCallbacks(Component& component) {
        using Base = void (Component::*)();
        if constexpr (requires { requires std::is_same_v<decltype(&T::Update), Base>; })
            component.MarkSkips(FrameCallback::Update);
        if constexpr (requires { requires std::is_same_v<decltype(&T::LateUpdate), Base>; })
            component.MarkSkips(FrameCallback::LateUpdate);
        if constexpr (requires { requires std::is_same_v<decltype(&T::FixedUpdate), Base>; })
            component.MarkSkips(FrameCallback::FixedUpdate);
    }

    friend class Scene;
    friend class SceneManager;
    friend class Lifecycle;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> DetachFromParent();
    void SetSceneRecursive(Scene* scene);
    // Brings the kept answer of this object and its descendants up to date after a change above them.
    void RefreshActiveInTree();

    static inline std::uint64_t _parentingVersion = 0;

    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform _transform;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

// Destroys an object (with its children) or a component: it reads as gone at once; its disable and
// destruction callbacks run and its memory is freed at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace Platform
