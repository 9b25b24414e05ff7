#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "game/world/grid_cell.h"

namespace World {

// One layer of the world grid: at most one value per cell, kept in the order cells were first
// stored, since replay, listing and search by definition all follow that order.
template <class V>
class GridLayer {
public:
    using Entry = std::pair<GridCell, V>;

    bool Contains(const GridCell& cell) const { return Find(cell) != nullptr; }
    const V* Find(const GridCell& cell) const {
        auto it = Locate(cell);
        return it == _entries.end() ? nullptr : &it->second;
    }
    V* Find(const GridCell& cell) {
        auto it = Locate(cell);
        return it == _entries.end() ? nullptr : &it->second;
    }

    // Stores the value only in an empty cell; false (nothing changes) when the cell is taken.
    bool TryAdd(const GridCell& cell, V value) {
        if (Contains(cell)) return false;
        _entries.emplace_back(cell, std::move(value));
        return true;
    }

    bool Erase(const GridCell& cell) {
        auto it = Locate(cell);
        if (it == _entries.end()) return false;
        _entries.erase(it);
        return true;
    }

    // Exchanges the contents of two cells; a target that held nothing takes the value and the
    // source entry goes. False when the source holds nothing.
    bool Swap(const GridCell& from, const GridCell& to) {
        auto source = Locate(from);
        if (source == _entries.end()) return false;
        if (from == to) return true;
        auto target = Locate(to);
        if (target == _entries.end()) {
            V moved = std::move(source->second);
            _entries.erase(source);
            _entries.emplace_back(to, std::move(moved));
        } else {
            std::swap(source->second, target->second);
        }
        return true;
    }

    void Clear() { _entries.clear(); }
    std::size_t Count() const { return _entries.size(); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    typename std::vector<Entry>::iterator Locate(const GridCell& cell) {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == cell; });
    }
    typename std::vector<Entry>::const_iterator Locate(const GridCell& cell) const {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == cell; });
    }

    std::vector<Entry> _entries;
};

}  // namespace World
