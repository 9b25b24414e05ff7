/*
 * Keeps component pointers in join order, with each member storing its own index, so membership
 * tests and removal need no search. Removal leaves a null hole so indices stay put during a walk,
 * and compaction later closes the holes and rewrites the stored slots.
 */
#include "platform/runtime/behaviour_list.h"

#include "platform/runtime/component.h"

namespace Platform {

BehaviourList::~BehaviourList() {
    for (Component* c : _items)
        if (c) SlotOf(c) = -1;
}

int& BehaviourList::SlotOf(const Component* component) const {
    return const_cast<Component*>(component)->_listSlots[static_cast<int>(_callback)];
}

bool BehaviourList::Contains(const Component* component) const { return SlotOf(component) >= 0; }

void BehaviourList::Add(Component* component) {
    if (Contains(component) || component->SkipsFrameCallback(_callback)) return;
    SlotOf(component) = static_cast<int>(_items.size());
    _items.push_back(component);
}

void BehaviourList::Remove(Component* component) {
    int& slot = SlotOf(component);
    if (slot < 0) return;
    _items[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    ++_holes;
    Compact();
}

void BehaviourList::Compact() {
    // With 20 entries, 18 holes trigger compaction (36 against 36) and 17 do not; a list under 16
    // entries stays as it is.
    if (_walking > 0 || _holes * 2 < _items.size() + 16) return;
    std::size_t out = 0;
    for (Component* c : _items) {
        if (!c) continue;
        SlotOf(c) = static_cast<int>(out);
        _items[out++] = c;
    }
    _items.resize(out);
    _holes = 0;
}

}  // namespace Platform
