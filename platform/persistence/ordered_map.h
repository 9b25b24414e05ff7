/*
 * Holds a map as a plain vector of pairs and converts map-like containers to and from a JSON
 * array. Lookups walk the vector from the front and compare keys with ==, so K needs neither a
 * hash nor an ordering, but the cost grows with the number of entries. The JSON hooks at the end
 * go through KeyValuePairs, whose Assign overloads hide how each container inserts. References,
 * pointers and iterators come straight from the vector, so adding or removing entries can
 * invalidate them.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/json.h"

namespace Platform {

// A map that keeps its keys in insertion order (the order shows on screen and in the save file).
// Saved as an array of {"Key": k, "Value": v} pairs, so any key type works.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        // Goes through Set, so a repeated key keeps its first place and takes the last value:
        // {a,1}, {b,2}, {a,3} gives a=3, b=2.
        for (const auto& item : items) Set(item.first, item.second);
    }

    // Inserts at the end, or replaces the value in place when the key is present.
    void Set(const K& key, V value) {
        if (auto it = Find(key); it != _items.end()) it->second = std::move(value);
        else _items.emplace_back(key, std::move(value));
    }
    // A missing key is added with a default V, so even a read can grow the map; At and TryGet look
    // without changing it.
    V& operator[](const K& key) {
        auto it = Find(key);
        if (it != _items.end()) return it->second;
        _items.emplace_back(key, V{});
        return _items.back().second;
    }
    const V& At(const K& key) const {
        auto it = Find(key);
        if (it == _items.end()) throw std::out_of_range("key not in map");
        return it->second;
    }
    const V* TryGet(const K& key) const {
        auto it = Find(key);
        return it == _items.end() ? nullptr : &it->second;
    }
    V* TryGet(const K& key) {
        auto it = Find(key);
        return it == _items.end() ? nullptr : &it->second;
    }
    bool Contains(const K& key) const { return Find(key) != _items.end(); }
    bool Remove(const K& key) {
        auto it = Find(key);
        if (it == _items.end()) return false;
        // Later entries shift down one place, which keeps their order.
        _items.erase(it);
        return true;
    }
    void Clear() { _items.clear(); }
    std::size_t Size() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }

    // The mutable iterators expose the key too; changing it to one already present would break the
    // rule of one entry per key.
    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    // Compares the vectors, so order counts: the same pairs inserted in another order are not
    // equal.
    bool operator==(const OrderedMap& other) const = default;

private:
    iterator Find(const K& key) {
        return std::find_if(_items.begin(), _items.end(), [&](const value_type& p) { return p.first == key; });
    }
    const_iterator Find(const K& key) const {
        return std::find_if(_items.begin(), _items.end(), [&](const value_type& p) { return p.first == key; });
    }

    std::vector<value_type> _items;
};

// Any map-like container (OrderedMap, std::map, std::unordered_map) as an array of key/value pairs.
class KeyValuePairs {
public:
    template <class Map>
    static Json ToJson(const Map& map) {
        // Starting as an array makes an empty map save as [] and not null, which FromJson would
        // refuse.
        Json array = Json::array();
        for (const auto& [key, value] : map) {
            Json pair = Json::object();
            pair["Key"] = key;
            pair["Value"] = value;
            array.push_back(std::move(pair));
        }
        return array;
    }

    // Later duplicates of a key replace earlier ones; anything but an array of pairs throws.
    template <class Map>
    static Map FromJson(const Json& j) {
        using Key = std::remove_cv_t<typename Map::value_type::first_type>;
        using Value = typename Map::value_type::second_type;
        if (!j.is_array()) throw std::invalid_argument("a map must be saved as an array of key/value pairs");
        Map map;
        for (const auto& pair : j) {
            if (!pair.is_object() || !pair.contains("Key") || !pair.contains("Value"))
                throw std::invalid_argument("a map entry must be an object with \"Key\" and \"Value\"");
            Assign(map, pair.at("Key").template get<Key>(), pair.at("Value").template get<Value>());
        }
        return map;
    }

private:
    // More specialised than the overload below, so an OrderedMap, which has no insert_or_assign,
    // is sent here.
    template <class K, class V>
    static void Assign(OrderedMap<K, V>& map, K key, V value) {
        map.Set(key, std::move(value));
    }
    template <class Map, class K, class V>
    static void Assign(Map& map, K key, V value) {
        map.insert_or_assign(std::move(key), std::move(value));
    }
};

template <class K, class V>
void to_json(Json& j, const OrderedMap<K, V>& map) {
    j = KeyValuePairs::ToJson(map);
}

template <class K, class V>
void from_json(const Json& j, OrderedMap<K, V>& map) {
    // FromJson builds a separate map, so when it throws the target keeps its old contents.
    map = KeyValuePairs::FromJson<OrderedMap<K, V>>(j);
}

}  // namespace Platform
