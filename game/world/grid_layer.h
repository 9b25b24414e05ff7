#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "game/vocabulary/grid_cell.h"

namespace World {

// One layer of the world grid: at most one value per cell, kept in the order cells were first
// stored, since replay, listing and search by definition all follow that order. An index by cell
// keeps look-ups constant-time on a large floor.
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
        _index.emplace(cell, _entries.size());
        _entries.emplace_back(cell, std::move(value));
        return true;
    }

    bool Erase(const GridCell& cell) {
        auto it = Locate(cell);
        if (it == _entries.end()) return false;
        EraseEntry(it);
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
            EraseEntry(source);
            _index.emplace(to, _entries.size());
            _entries.emplace_back(to, std::move(moved));
        } else {
            std::swap(source->second, target->second);
        }
        return true;
    }

    void Clear() {
        _entries.clear();
        _index.clear();
    }
    std::size_t Count() const { return _entries.size(); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    using Iterator = typename std::vector<Entry>::iterator;
    using ConstIterator = typename std::vector<Entry>::const_iterator;

    Iterator Locate(const GridCell& cell) {
        auto found = _index.find(cell);
        return found == _index.end() ? _entries.end() : _entries.begin() + static_cast<std::ptrdiff_t>(found->second);
    }
    ConstIterator Locate(const GridCell& cell) const {
        auto found = _index.find(cell);
        return found == _index.end() ? _entries.end() : _entries.begin() + static_cast<std::ptrdiff_t>(found->second);
    }
    // Keeps the stored order; the entries after the erased one move down a place.
    void EraseEntry(Iterator it) {
        const auto position = static_cast<std::size_t>(it - _entries.begin());
        _index.erase(it->first);
        _entries.erase(it);
        for (std::size_t i = position; i < _entries.size(); ++i) _index[_entries[i].first] = i;
    }

    std::vector<Entry> _entries;
    std::unordered_map<GridCell, std::size_t> _index;
};

}  // namespace World
