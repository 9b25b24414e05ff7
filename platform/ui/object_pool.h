/*
 * Keeps released objects in a vector used as a stack and hands them out again before creating new
 * ones. Get and Release move items between caller and stack, running the optional callbacks on the
 * way, while _countAll follows how many objects the pool accounts for. Destroying the pool clears
 * the stack, but does not touch objects still handed out.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Platform {

// Reuses objects last-in, first-out. Released objects beyond MaxSize are destroyed. With the
// collection check on, releasing an object that is already in the pool throws.
template <class T>
class ObjectPool {
public:
    ObjectPool(std::function<T()> createFunc, std::function<void(T)> actionOnGet = {},
               std::function<void(T)> actionOnRelease = {}, std::function<void(T)> actionOnDestroy = {},
               bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000)
        : _create(std::move(createFunc)),
          _onGet(std::move(actionOnGet)),
          _onRelease(std::move(actionOnRelease)),
          _onDestroy(std::move(actionOnDestroy)),
          _collectionCheck(collectionCheck),
          _maxSize(maxSize) {
        if (!_create) throw std::invalid_argument("createFunc");
        if (maxSize <= 0) throw std::invalid_argument("Max Size must be greater than 0");
        // Only reserves storage; no object is created ahead of need. A negative capacity is
        // treated as 0.
        _inactive.reserve(static_cast<std::size_t>(std::max(defaultCapacity, 0)));
    }
    // A copy would hold the same items, and both pools would destroy them.
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    T Get() {
        // T must be default-constructible, and comparable with == for the check in Release.
        T item;
        if (_inactive.empty()) {
            item = _create();
            // Counted after the creation, so a createFunc that throws leaves the count as it was.
            ++_countAll;
        } else {
            item = _inactive.back();
            _inactive.pop_back();
        }
        if (_onGet) _onGet(item);
        return item;
    }

    void Release(T item) {
        // Comes before the release callback, so a refused item is left unchanged. The search is
        // linear in the number of pooled items.
        if (_collectionCheck && std::find(_inactive.begin(), _inactive.end(), item) != _inactive.end())
            throw std::logic_error("Trying to release an object that has already been released to the pool.");
        // Also runs for an item that finds the pool full and is destroyed just below.
        if (_onRelease) _onRelease(item);
        // The limit covers waiting items, not those handed out. With a maximum of 2 and two
        // waiting, a third release destroys its item and lowers CountAll by one.
        if (static_cast<int>(_inactive.size()) < _maxSize) {
            _inactive.push_back(item);
        } else {
            --_countAll;
            if (_onDestroy) _onDestroy(item);
        }
    }

    // Destroys the pooled (inactive) objects; objects handed out are forgotten.
    void Clear() {
        if (_onDestroy)
            for (auto& item : _inactive) _onDestroy(item);
        _inactive.clear();
        _countAll = 0;
    }

    int CountAll() const { return _countAll; }
    int CountInactive() const { return static_cast<int>(_inactive.size()); }
    // Derived and not tracked: five created with two waiting means three in use.
    int CountActive() const { return _countAll - CountInactive(); }

private:
    std::function<T()> _create;
    std::function<void(T)> _onGet;
    std::function<void(T)> _onRelease;
    std::function<void(T)> _onDestroy;
    bool _collectionCheck;
    int _maxSize;
    int _countAll = 0;
    std::vector<T> _inactive;
};

}  // namespace Platform
