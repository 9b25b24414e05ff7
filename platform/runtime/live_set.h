#pragma once

#include <algorithm>
#include <vector>

namespace Platform {

// The enabled members of one kind of component, kept by the members themselves as they are enabled
// and disabled, so per-frame passes visit them without searching the scene tree.
template <class T>
class LiveSet {
public:
    static void Add(T* item) {
        auto& items = Items();
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    static void Remove(T* item) { std::erase(Items(), item); }
    // A copy, since a pass may enable or disable members.
    static std::vector<T*> Snapshot() { return Items(); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace Platform
