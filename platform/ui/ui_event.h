#pragma once

#include <functional>
#include <vector>

namespace Platform {

// A multicast callback list with two kinds of listener kept apart: persistent ones bound by scene
// builders (the scene's wiring) and run-time ones added by code. Invoke calls persistent listeners
// first, then run-time ones, over a snapshot; a listener removed during the call is skipped.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Run-time listener; the id removes it.
    int AddListener(Listener listener) { return Add(_runtime, std::move(listener)); }
    void RemoveListener(int id) { Remove(_runtime, id); }
    // Clears the run-time listeners only; the scene's bindings stay.
    void RemoveAllListeners() { _runtime.clear(); }

    int AddPersistentListener(Listener listener) { return Add(_persistent, std::move(listener)); }

    void Invoke(Args... args) {
        auto snapshot = _persistent;
        snapshot.insert(snapshot.end(), _runtime.begin(), _runtime.end());
        for (const auto& entry : snapshot)
            if (Contains(entry.Id)) entry.Fn(args...);
    }

private:
    struct Entry {
        int Id;
        Listener Fn;
    };
    int Add(std::vector<Entry>& list, Listener listener) {
        const int id = _nextId++;
        list.push_back({id, std::move(listener)});
        return id;
    }
    static void Remove(std::vector<Entry>& list, int id) {
        std::erase_if(list, [id](const Entry& e) { return e.Id == id; });
    }
    bool Contains(int id) const {
        for (const auto& e : _persistent)
            if (e.Id == id) return true;
        for (const auto& e : _runtime)
            if (e.Id == id) return true;
        return false;
    }

    std::vector<Entry> _persistent;
    std::vector<Entry> _runtime;
    int _nextId = 1;
};

}  // namespace Platform
