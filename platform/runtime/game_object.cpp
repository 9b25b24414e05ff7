/*
 * Builds and edits the tree of scene objects and maps points through it. A parent owns its
 * children and a scene owns its roots, while transforms reach world space by walking up through
 * Owner. SetActive and SetParent share one sequence: note the old active answer, change the tree,
 * refresh the kept flags, then hand a flip to Lifecycle, unless the scene is still loading.
 * Destroy marks its target dead and queues it, so the memory stays valid until the runtime frees
 * it.
 */
#include "platform/runtime/game_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime/lifecycle.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"

namespace Platform {

namespace {

// Turns x and y counterclockwise and leaves z alone: (1, 0, 0) by 90 degrees gives about (0, 1,
// 0). A zero angle returns the input exactly, with no rounding.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    TransformPoints(&local, 1);
    return local;
}

void Transform::TransformPoints(Vector3* points, std::size_t count) const {
    // Each pass takes the points from one level's space to its parent's: scale, then rotate, then
    // move. With scale 2, rotation 90 and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0,
    // 0), (0, 2, 0) and lastly (5, 2, 0).
    for (const Transform* level = this; level;) {
        for (std::size_t i = 0; i < count; ++i) {
            const Vector3 scaled{points[i].x * level->LocalScale.x, points[i].y * level->LocalScale.y,
                                 points[i].z * level->LocalScale.z};
            points[i] = Rotate(scaled, level->LocalRotation) + level->LocalPosition;
        }
        level = level->Owner && level->Owner->Parent() ? &level->Owner->Parent()->GetTransform() : nullptr;
    }
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = world;
    // The recursion undoes the topmost ancestor first. This level then reverses TransformPoints'
    // order: subtract the position, rotate back, divide by the scale.
    if (Owner && Owner->Parent()) inParent = Owner->Parent()->GetTransform().InverseTransformPoint(world);
    Vector3 v = Rotate(inParent - LocalPosition, -LocalRotation);
    // An axis scaled to zero has no inverse, so it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(v.x, LocalScale.x), safeDiv(v.y, LocalScale.y), safeDiv(v.z, LocalScale.z)};
}

Vector3 Transform::Position() const {
    // LocalPosition lies in the parent's space, so the parent's transform maps it; this object's
    // own scale and rotation play no part.
    if (Owner && Owner->Parent()) return Owner->Parent()->GetTransform().TransformPoint(LocalPosition);
    return LocalPosition;
}

void Transform::SetPosition(Vector3 world) {
    if (Owner && Owner->Parent()) LocalPosition = Owner->Parent()->GetTransform().InverseTransformPoint(world);
    else LocalPosition = world;
}

// Multiplies scales axis by axis up the parents and leaves rotation out: (2, 1, 1) under (3, 3, 1)
// gives (6, 3, 1).
Vector3 Transform::LossyScale() const {
    Vector3 s = LocalScale;
    if (Owner && Owner->Parent()) {
        Vector3 p = Owner->Parent()->GetTransform().LossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

GameObject::GameObject(std::string name) : Name(std::move(name)) { _transform.Owner = this; }

GameObject::~GameObject() {
    // Children go before this object's own components. Left to implicit member destruction, the
    // components would go first, as they are declared last.
    _children.clear();
    _components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        raw->_parent = parent;
        // Copied here because no refresh runs on creation: an object made under an inactive parent
        // starts inactive in the tree, though its own switch is on.
        raw->_activeInTree = parent->ActiveInHierarchy();
        raw->_scene = parent->_scene;
        parent->_children.push_back(std::move(object));
    } else {
        Scene* scene = Runtime::Current().Scenes().SceneForNewObjects();
        raw->_scene = scene;
        scene->AddRoot(std::move(object));
    }
    return raw;
}

void GameObject::RefreshActiveInTree() {
    const bool now = _activeSelf && (!_parent || _parent->ActiveInHierarchy());
    // Descendants follow their parent's answer, so an unchanged answer leaves them right.
    if (now == _activeInTree) return;
    _activeInTree = now;
    for (const auto& child : _children) child->RefreshActiveInTree();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // A destroyed object answers false both before and after, so it gets no callbacks from this.
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    RefreshActiveInTree();
    const bool now = ActiveInHierarchy();
    // The flags are already up to date; only the callbacks are left to the scene load.
    if (_scene && !_scene->IsLoaded()) return;
    if (!was && now) Lifecycle::ActivateTree(this);
    if (was && !now) Lifecycle::DeactivateTree(this);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)].get();
}

// Returns a separate list, so a caller can walk it while callbacks add, move or remove children.
std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(_children.size());
    for (const auto& c : _children) out.push_back(c.get());
    return out;
}

int GameObject::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    auto self = std::move(*it);
    list.erase(it);
    // The size is taken after the removal, so the index is the final position: moving A to 1 in A,
    // B, C gives B, A, C. A negative or too large index means the end.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, std::move(self));
}

// Passes ownership to the caller, so dropping the result deletes the object and all below it. The
// scene pointer and the active flag are left for the caller to update.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (_parent) {
        auto& list = _parent->_children;
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        if (it == list.end()) return nullptr;
        auto self = std::move(*it);
        list.erase(it);
        _parent = nullptr;
        return self;
    }
    return _scene ? _scene->TakeRoot(this) : nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, int index) {
    if (parent == this) return;
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this) return;  // no cycles
    const bool was = ActiveInHierarchy();
    auto self = DetachFromParent();
    if (!self) return;
    // Counted once the detach has worked, even when the new parent is the same as the old one.
    ++_parentingVersion;
    if (parent) {
        _parent = parent;
        SetSceneRecursive(parent->_scene);
        auto& list = parent->_children;
        if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
        list.insert(list.begin() + index, std::move(self));
    } else {
        Scene* scene = _scene ? _scene : Runtime::Current().Scenes().SceneForNewObjects();
        SetSceneRecursive(scene);
        scene->AddRoot(std::move(self), index);
    }
    RefreshActiveInTree();
    const bool now = ActiveInHierarchy();
    // By now this is the destination scene, so its loading state decides whether callbacks run.
    if (_scene && !_scene->IsLoaded()) return;
    if (!was && now) Lifecycle::ActivateTree(this);
    if (was && !now) Lifecycle::DeactivateTree(this);
}

GameObject* GameObject::Find(const std::string& path) const {
    const auto slash = path.find('/');
    // For "a/b" the head is "a" and the rest "b"; without a slash the head is the whole path.
    const std::string head = path.substr(0, slash);
    for (const auto& child : _children) {
        if (!child->IsAlive() || child->Name != head) continue;
        if (slash == std::string::npos) return child.get();
        // Siblings may share a name, so when one has no match for the rest of the path the search
        // goes on to the next.
        if (auto* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    // A destroyed object still takes ownership, so the pointer AddComponent returns stays valid
    // until the object is freed, but the component is dead from the start and gets no callbacks.
    if (!IsAlive()) {
        Lifecycle::MarkDead(raw);
        return;
    }
    Lifecycle::OnAttached(raw);
}

void Destroy(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    // Marking comes first and covers the whole tree, so a later Destroy on this object or a
    // descendant returns early and isn't queued again.
    Lifecycle::MarkTreeDead(object);
    Runtime::Current().QueueDestroy(object);
}

void Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    Lifecycle::MarkDead(component);
    Runtime::Current().QueueDestroy(component);
}

}  // namespace Platform
