#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/subscription.h"
#include "platform/runtime/object.h"

namespace Architecture::Signals {

// Type-erased root so the registry can own signals of every payload list.
class SignalBase {
public:
    virtual ~SignalBase() = default;
};

namespace detail {

// One registration. Removed entries stay in running snapshots but are skipped.
template <class... Args>
struct ListenerEntry {
    // Identity of a (receiver, operation) registration.
    struct Pair {
        const void* Receiver = nullptr;
        std::type_index OperationType = typeid(void);
        std::function<bool(const void*)> SameOperation;
    };

    std::uint64_t Id = 0;
    std::function<void(const Args&...)> Call;
    // Only for (receiver, operation) registrations: most listeners of a large workshop are plain
    // callbacks, and each would otherwise carry the room.
    std::unique_ptr<const Pair> Operation;
    // Set for receivers that are scene objects: a destroyed receiver is never called. The token is
    // held, as a Ref holds it, so asking it takes no atomic step at every dispatch.
    std::shared_ptr<const Platform::LifeToken> ReceiverLife;
    bool TracksLife = false;
    bool Removed = false;

    bool ReceiverGone() const { return TracksLife && (!ReceiverLife || !ReceiverLife->Alive); }
};

template <class... Args>
struct ListenerList {
    std::vector<std::shared_ptr<ListenerEntry<Args...>>> Entries;
    std::uint64_t NextId = 1;
    // While dispatches walk the list, a removed entry stays in its place, marked, until the last
    // of them ends: a walk by position then needs no copy of the list.
    int Dispatching = 0;
    bool HoldsRemoved = false;

    void Remove(std::uint64_t id) {
        for (auto it = Entries.begin(); it != Entries.end(); ++it)
            if ((*it)->Id == id && !(*it)->Removed) {
                (*it)->Removed = true;
                if (Dispatching > 0) HoldsRemoved = true;
                else Entries.erase(it);
                return;
            }
    }

    void EndDispatch() {
        if (--Dispatching > 0 || !HoldsRemoved) return;
        std::erase_if(Entries, [](const auto& entry) { return entry->Removed; });
        HoldsRemoved = false;
    }
};

}  // namespace detail

// A registration made with a plain callback; removes it when released or destroyed.
using Subscription = Platform::Subscription;

// A typed game signal: an ordered list of listeners, all called synchronously by Dispatch.
template <class... Args>
class Signal : public SignalBase {
    using Entry = detail::ListenerEntry<Args...>;
    using List = detail::ListenerList<Args...>;

public:
    using Callback = std::function<void(const Args&...)>;

    // Appends a plain callback; the subscription removes it.
    [[nodiscard]] Subscription AddListener(Callback callback) {
        auto entry = NewEntry(std::move(callback));
        std::weak_ptr<List> list = _listeners;
        return Subscription([list, id = entry->Id] {
            if (auto l = list.lock()) l->Remove(id);
        });
    }

    // Appends a plain callback that belongs to a scene object: from the moment the owner is destroyed
    // it is skipped, though the subscription the owner holds is released only when its memory goes.
    [[nodiscard]] Subscription AddListener(const Platform::Object& owner, Callback callback) {
        auto entry = NewEntry(std::move(callback));
        entry->ReceiverLife = owner.Life();
        entry->TracksLife = true;
        std::weak_ptr<List> list = _listeners;
        return Subscription([list, id = entry->Id] {
            if (auto l = list.lock()) l->Remove(id);
        });
    }

    // Appends receiver->operation; adding the same pair twice registers it twice.
    template <class R, class... Params>
    void AddListener(R* receiver, void (R::*operation)(Params...)) {
        auto entry = NewEntry([receiver, operation](const Args&... args) { (receiver->*operation)(args...); });
        entry->Operation.reset(new typename Entry::Pair{receiver, typeid(operation), [operation](const void* other) {
                                                            return *static_cast<void (R::*const*)(Params...)>(other) ==
                                                                   operation;
                                                        }});
        if constexpr (std::is_base_of_v<Platform::Object, R>) {
            entry->ReceiverLife = receiver->Life();
            entry->TracksLife = true;
        }
    }

    // Removes the first registration of the same receiver and operation; nothing when there is none.
    template <class R, class... Params>
    void RemoveListener(R* receiver, void (R::*operation)(Params...)) {
        const std::type_index type = typeid(operation);
        for (const auto& entry : _listeners->Entries)
            if (const auto* pair = entry->Operation.get(); !entry->Removed && pair && pair->Receiver == receiver &&
                                                           pair->OperationType == type &&
                                                           pair->SameOperation(&operation)) {
                _listeners->Remove(entry->Id);
                return;
            }
    }

    // Calls every listener registered when the dispatch starts, in the order they were added. A listener
    // removed meanwhile, or whose receiver object was destroyed, is skipped; one added meanwhile waits
    // for the next dispatch. A listener's error stops the dispatch and reaches the raiser.
    void Dispatch(const Args&... args) {
        const auto keepAlive = _listeners;
        List& list = *keepAlive;
        ++list.Dispatching;
        struct Walk {
            List& Walked;
            ~Walk() { Walked.EndDispatch(); }
        } walk{list};
        // Entries added meanwhile sit past the count taken here.
        const std::size_t count = list.Entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *list.Entries[i];
            if (entry.Removed) continue;
            if (entry.ReceiverGone()) {
                list.Remove(entry.Id);
                continue;
            }
            entry.Call(args...);
        }
    }

    std::size_t ListenerCount() const {
        return static_cast<std::size_t>(std::count_if(_listeners->Entries.begin(), _listeners->Entries.end(),
                                                      [](const auto& entry) { return !entry->Removed; }));
    }

private:
    std::shared_ptr<Entry> NewEntry(Callback callback) {
        auto entry = std::make_shared<Entry>();
        entry->Id = _listeners->NextId++;
        entry->Call = std::move(callback);
        _listeners->Entries.push_back(entry);
        return entry;
    }

    std::shared_ptr<List> _listeners = std::make_shared<List>();
};

}  // namespace Architecture::Signals
