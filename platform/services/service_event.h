/*
 * Keeps a list of callbacks and calls them with the raised arguments. The list sits behind a
 * shared pointer that each Subscription refers to weakly, so a Subscription may outlive the event
 * and then has nothing to remove.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/subscription.h"

namespace Platform {

// A notice of a service (signed in, signed out, fetch completed). Raises over a snapshot of the
// listeners and skips one removed meanwhile.
template <class... Args>
class ServiceEvent {
public:
    using Listener = std::function<void(Args...)>;

    ServiceEvent() : _state(std::make_shared<State>()) {}

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        // Ids only count up, also after Clear, so an old Subscription cannot remove a newer
        // listener.
        const int id = _state->NextId++;
        _state->Listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        std::weak_ptr<State> weak = _state;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) std::erase_if(state->Listeners, [id](const Slot& s) { return s.Id == id; });
        });
    }

    void Raise(Args... args) const {
        // The copy lets listeners subscribe or unsubscribe during the calls, and its shared
        // pointers keep a listener that removes itself alive until it returns. One added meanwhile
        // waits for the next Raise.
        const auto snapshot = _state->Listeners;
        for (const auto& slot : snapshot) {
            const bool stillThere = std::any_of(_state->Listeners.begin(), _state->Listeners.end(),
                                                [&](const Slot& s) { return s.Id == slot.Id; });
            if (stillThere) (*slot.Fn)(args...);
        }
    }

    std::size_t ListenerCount() const { return _state->Listeners.size(); }
    void Clear() { _state->Listeners.clear(); }

private:
    struct Slot {
        int Id;
        std::shared_ptr<Listener> Fn;
    };
    struct State {
        std::vector<Slot> Listeners;
        int NextId = 1;
    };
    std::shared_ptr<State> _state;
};

}  // namespace Platform
