#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace Platform {

// Items that wake at a game time, kept in slots of 1/64 s on a wheel of 1024 slots that turns with
// the time: a look at the due items visits only the slots the time has passed since the last look,
// however many items sleep. An item set to a time already past wakes at the next look. Time only
// moves forward between looks.
template <class T>
class TimerWheel {
public:
    static constexpr double SLOTS_PER_SECOND = 64;
    static constexpr std::size_t SLOTS = 1024;
    // An item counts as due this much before its time: sums of frame times fall just short.
    static constexpr double TOLERANCE = 1e-9;

    void Add(double wakeAt, T item) {
        _slots[Index(std::max(SlotOf(wakeAt), _firstSlot))].push_back({wakeAt, std::move(item)});
        ++_count;
    }

    // Moves every item due at `now` to `out`, in no particular order.
    void TakeDue(double now, std::vector<T>& out) {
        if (_count > 0) {
            // A little past `now`, so an item due by the tolerance is never in a slot not looked at.
            const std::int64_t lastSlot = SlotOf(now + 1e-6);
            if (lastSlot - _firstSlot >= static_cast<std::int64_t>(SLOTS)) {
                for (auto& slot : _slots) TakeDue(slot, now, out);
            } else {
                for (std::int64_t s = _firstSlot; s <= lastSlot; ++s) TakeDue(_slots[Index(s)], now, out);
            }
        }
        // Every item left wakes after `now`, in this slot or a later one.
        _firstSlot = std::max(_firstSlot, SlotOf(now) - 1);
    }

    std::size_t Size() const { return _count; }

    // Room held for sleepers across all slots: stays near the items sleeping now, not the most a
    // slot ever held.
    std::size_t Capacity() const {
        std::size_t room = 0;
        for (const auto& slot : _slots) room += slot.capacity();
        return room;
    }

    void Clear() {
        for (auto& slot : _slots) slot.clear();
        _count = 0;
    }

private:
    struct Sleeper {
        double WakeAt = 0;
        T Item;
    };
    // A slot keeps this much room however few sleep in it, so a slot that fills and empties each
    // turn does not allocate each turn.
    static constexpr std::size_t KEPT_ROOM = 8;
    // Far enough for any game time; a time past it, or none (NaN), waits in the last slot.
    static constexpr std::int64_t FARTHEST_SLOT = std::int64_t{1} << 60;

    static std::int64_t SlotOf(double time) {
        const double slot = std::floor(time * SLOTS_PER_SECOND);
        if (!(slot < static_cast<double>(FARTHEST_SLOT))) return FARTHEST_SLOT;
        if (slot < -static_cast<double>(FARTHEST_SLOT)) return -FARTHEST_SLOT;
        return static_cast<std::int64_t>(slot);
    }
    static std::size_t Index(std::int64_t slot) { return static_cast<std::size_t>(slot) & (SLOTS - 1); }

    void TakeDue(std::vector<Sleeper>& slot, double now, std::vector<T>& out) {
        for (std::size_t i = 0; i < slot.size();) {
            if (slot[i].WakeAt - TOLERANCE <= now) {
                out.push_back(std::move(slot[i].Item));
                slot[i] = std::move(slot.back());
                slot.pop_back();
                --_count;
            } else {
                ++i;
            }
        }
        ReleaseSpareRoom(slot);
    }

    // A slot that once held a crowd gives back its room once it holds a quarter of it: over a long
    // run every slot meets a crowd now and then, and the wheel would otherwise keep the largest.
    static void ReleaseSpareRoom(std::vector<Sleeper>& slot) {
        if (slot.capacity() <= KEPT_ROOM || slot.size() * 4 >= slot.capacity()) return;
        std::vector<Sleeper> smaller;
        smaller.reserve(std::max(KEPT_ROOM, slot.size() * 2));
        std::move(slot.begin(), slot.end(), std::back_inserter(smaller));
        slot.swap(smaller);
    }

    std::array<std::vector<Sleeper>, SLOTS> _slots;
    std::size_t _count = 0;
    // No item sits in a slot before this one; the first look walks the whole wheel.
    std::int64_t _firstSlot = -FARTHEST_SLOT;
};

}  // namespace Platform
