/*
 * Gives a vector of key and value pairs the map interface that the JSON library asks of its object
 * type. Lookups walk the list from the front, so their cost grows with the number of members, and
 * order is simply position in the vector. The insert, emplace and operator[] members search first
 * and append only a new key, while the inherited emplace_back appends without looking. As in any
 * vector, growth invalidates iterators and references to members, and erasing does so from the
 * erased position on.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Platform {

// The member list of a JSON object, kept in insertion order. Keys are stored non-const so members
// move (never deep-copy) when the list grows or a member is erased.
template <class Key, class T, class IgnoredLess = std::less<Key>, class IgnoredAllocator = void>
struct JsonObjectMap : std::vector<std::pair<Key, T>> {
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<Key, T>>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    JsonObjectMap() noexcept = default;
    // The allocator is ignored; the vector uses its default one.
    template <class Allocator>
    explicit JsonObjectMap(const Allocator&) noexcept {}
    // Pairs are taken as they come, without comparing keys; of two equal keys, find reaches only
    // the first.
    template <class It>
    JsonObjectMap(It first, It last) : Container(first, last) {}
    JsonObjectMap(std::initializer_list<value_type> init) : Container(init) {}

    // Accepts any type that compares with Key, so a string_view can look up a string key without
    // building a string.
    template <class K>
    iterator find(const K& key) {
        for (auto it = this->begin(); it != this->end(); ++it)
            if (it->first == key) return it;
        return this->end();
    }
    template <class K>
    const_iterator find(const K& key) const {
        for (auto it = this->begin(); it != this->end(); ++it)
            if (it->first == key) return it;
        return this->end();
    }
    template <class K>
    size_type count(const K& key) const {
        return find(key) == this->end() ? 0 : 1;
    }

    // An existing key keeps its old value, and the arguments are not moved from in that case. The
    // bool tells whether a member was added.
    template <class K>
    std::pair<iterator, bool> emplace(K&& key, T&& value) {
        auto it = find(key);
        if (it != this->end()) return {it, false};
        Container::emplace_back(std::forward<K>(key), std::move(value));
        return {std::prev(this->end()), true};
    }

    template <class K>
    T& operator[](K&& key) {
        // A missing key gets an empty value at the end of the list. The reference lasts only until
        // the list next grows or shifts.
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <class K>
    const T& operator[](const K& key) const {
        // A const list cannot add the member, so a missing key throws here.
        return at(key);
    }

    template <class K>
    T& at(const K& key) {
        auto it = find(key);
        if (it == this->end()) throw std::out_of_range("key not found");
        return it->second;
    }
    template <class K>
    const T& at(const K& key) const {
        auto it = find(key);
        if (it == this->end()) throw std::out_of_range("key not found");
        return it->second;
    }

    // The constraint leaves iterators to the overloads below; otherwise one could be taken for a
    // key. Later members move down one place, so their order holds.
    template <class K>
    requires(!std::is_convertible_v<K, const_iterator>) size_type erase(const K& key) {
        auto it = find(key);
        if (it == this->end()) return 0;
        Container::erase(it);
        return 1;
    }
    iterator erase(iterator pos) { return Container::erase(pos); }
    iterator erase(const_iterator pos) { return Container::erase(pos); }
    iterator erase(iterator first, iterator last) { return Container::erase(first, last); }
    iterator erase(const_iterator first, const_iterator last) { return Container::erase(first, last); }

    std::pair<iterator, bool> insert(value_type&& value) {
        return emplace(std::move(value.first), std::move(value.second));
    }
    std::pair<iterator, bool> insert(const value_type& value) {
        // Searching before the copy spares a deep copy of the value when the key is already there.
        auto it = find(value.first);
        if (it != this->end()) return {it, false};
        Container::push_back(value);
        return {std::prev(this->end()), true};
    }
    template <class It>
    void insert(It first, It last) {
        // Goes one by one so that repeated keys are skipped and the first one wins.
        for (; first != last; ++first) insert(*first);
    }
};

}  // namespace Platform
