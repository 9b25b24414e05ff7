#pragma once

#include <cstddef>
#include <vector>

namespace Platform {

class Component;

// The per-frame callbacks a component can receive.
enum class FrameCallback { Update = 0, LateUpdate = 1, FixedUpdate = 2 };
inline constexpr int FRAME_CALLBACK_COUNT = 3;

// Started, enabled components that take one per-frame callback, in the order they joined. Kept as
// components change, so a frame costs what is due rather than a walk of the whole tree.
class BehaviourList {
public:
    explicit BehaviourList(FrameCallback callback) : _callback(callback) {}
    BehaviourList(const BehaviourList&) = delete;
    BehaviourList& operator=(const BehaviourList&) = delete;
    ~BehaviourList();

    void Add(Component* component);
    void Remove(Component* component);
    bool Contains(const Component* component) const;
    std::size_t Size() const { return _items.size() - _holes; }

    // Calls `call` for each member present when the walk began; members removed meanwhile are skipped.
    template <class Call>
    void ForEach(Call&& call) {
        ++_walking;
        const std::size_t end = _items.size();
        for (std::size_t i = 0; i < end; ++i)
            if (Component* c = _items[i]) call(c);
        --_walking;
        Compact();
    }

private:
    void Compact();
    int& SlotOf(const Component* component) const;

    FrameCallback _callback;
    std::vector<Component*> _items;
    std::size_t _holes = 0;
    int _walking = 0;
};

}  // namespace Platform
