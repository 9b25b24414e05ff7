#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace Architecture::Extensions {

// List and dictionary helpers; every random pick draws from the shared generator, lower bound
// inclusive, upper bound exclusive. An absent collection is a null pointer.
class CollectionExtension {
public:
    static constexpr const char* LIST_IS_EMPTY = "List is Empty";

    // True for an absent collection or one without elements.
    template <class C>
    static bool IsEmpty(const C* collection) {
        return collection == nullptr || std::empty(*collection);
    }
    template <class C>
    static bool IsEmpty(const C& collection) {
        return std::empty(collection);
    }
    template <class C>
    static bool IsNotEmpty(const C* collection) {
        return !IsEmpty(collection);
    }
    template <class C>
    static bool IsNotEmpty(const C& collection) {
        return !IsEmpty(collection);
    }

    template <class T>
    static bool ValidIndex(const std::vector<T>* list, int index) {
        return list != nullptr && index >= 0 && static_cast<std::size_t>(index) < list->size();
    }
    template <class T>
    static bool ValidIndex(const std::vector<T>& list, int index) {
        return ValidIndex(&list, index);
    }

    // The element at a random index; an empty list raises "List is Empty".
    template <class T>
    static T RandomItem(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range(LIST_IS_EMPTY);
        return list[static_cast<std::size_t>(Platform::Random::Range(0, Count(list)))];
    }

    // Picks as RandomItem, then removes the first element equal to the pick.
    template <class T>
    static T RandomItemRemove(std::vector<T>& list) {
        T pick = RandomItem(list);
        auto it = std::find(list.begin(), list.end(), pick);
        if (it != list.end()) list.erase(it);
        return pick;
    }

    // The element at a random position of any sequence; the empty value for an empty one. The sequence is
    // walked three times (count, count, position), so a filtered view must give the same elements each time.
    template <class Sequence>
    static auto GetRandomElement(Sequence&& sequence) {
        using Element = std::remove_cvref_t<std::ranges::range_reference_t<Sequence>>;
        if (std::ranges::distance(sequence) == 0) return Element{};
        const auto count = std::ranges::distance(sequence);
        const int index = Platform::Random::Range(0, static_cast<int>(count));
        auto it = std::ranges::begin(sequence);
        std::ranges::advance(it, index);
        return Element(*it);
    }

    // Weights read as percents over a roll of 0 .. 99; a roll no entry takes falls to the first key.
    // Any map with pairs works, insertion-ordered ones included; the roll is kept in 64 bits, so
    // large weights cannot overflow it.
    template <class Map>
    static auto GetWeightedRandom(const Map& weights) {
        using Key = std::remove_cvref_t<decltype(std::begin(weights)->first)>;
        std::int64_t roll = Platform::Random::Range(0, 100);
        for (const auto& [key, weight] : weights) {
            if (roll >= 1 && static_cast<std::int64_t>(weight) >= roll) return Key(key);
            roll -= static_cast<std::int64_t>(weight);
        }
        return std::begin(weights) == std::end(weights) ? Key{} : Key(std::begin(weights)->first);
    }

    // Weights read as counts: each key wins with weight / (sum of positive weights).
    template <class Map>
    static auto RollWeighted(const Map& weights) {
        using Key = std::remove_cvref_t<decltype(std::begin(weights)->first)>;
        std::vector<Key> expanded;
        for (const auto& [key, weight] : weights)
            for (int i = 0; i < weight; ++i) expanded.push_back(key);
        if (expanded.empty()) throw std::out_of_range("Index was out of range: no key has a positive weight.");
        return expanded[static_cast<std::size_t>(Platform::Random::Range(0, Count(expanded)))];
    }

    // Forward Fisher-Yates; j may equal i.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int i = 0; i < Count(list) - 1; ++i) {
            const int j = Platform::Random::Range(i, Count(list));
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    template <class T>
    static void AddToFront(std::vector<T>& list, T item) {
        list.insert(list.begin(), std::move(item));
    }

    // Inserts just before the first occurrence of `item`; an absent `item` raises and changes nothing.
    template <class T>
    static void AddBeforeOf(std::vector<T>& list, const T& item, T newItem) {
        const int index = IndexOf(list, item);
        if (index < 0) throw std::out_of_range("Index must be within the bounds of the List.");
        list.insert(list.begin() + index, std::move(newItem));
    }

    // Inserts just after the first occurrence of `item`; an absent `item` puts `newItem` first.
    template <class T>
    static void AddAfterOf(std::vector<T>& list, const T& item, T newItem) {
        const int index = IndexOf(list, item) + 1;
        list.insert(list.begin() + index, std::move(newItem));
    }

    template <class T, class Predicate>
    static void MoveFirst(std::vector<T>& list, Predicate predicate) {
        const int index = FindIndex(list, predicate);
        if (!ValidIndex(&list, index)) return;
        T element = std::move(list[static_cast<std::size_t>(index)]);
        list.erase(list.begin() + index);
        list.insert(list.begin(), std::move(element));
    }

    template <class T, class Predicate>
    static void MoveLast(std::vector<T>& list, Predicate predicate) {
        const int index = FindIndex(list, predicate);
        if (!ValidIndex(&list, index)) return;
        T element = std::move(list[static_cast<std::size_t>(index)]);
        list.erase(list.begin() + index);
        list.push_back(std::move(element));
    }

    // One removal of the first equal element per entry of `toRemove`.
    template <class T>
    static void RemoveAllFrom(std::vector<T>& list, const std::vector<T>& toRemove) {
        for (const T& item : toRemove) {
            auto it = std::find(list.begin(), list.end(), item);
            if (it != list.end()) list.erase(it);
        }
    }

    // Appends to the key's list, creating the list on first use.
    template <class Map, class Key, class Value>
    static void AddToList(Map& dictionary, const Key& key, Value value) {
        auto it = dictionary.find(key);
        if (it != dictionary.end()) {
            it->second.push_back(std::move(value));
            return;
        }
        typename Map::mapped_type list;
        list.push_back(std::move(value));
        dictionary.emplace(key, std::move(list));
    }

private:
    template <class T>
    static int Count(const std::vector<T>& list) {
        return static_cast<int>(list.size());
    }
    template <class T>
    static int IndexOf(const std::vector<T>& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }
    template <class T, class Predicate>
    static int FindIndex(const std::vector<T>& list, Predicate& predicate) {
        auto it = std::find_if(list.begin(), list.end(), [&predicate](const T& e) { return predicate(e); });
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }
};

}  // namespace Architecture::Extensions
