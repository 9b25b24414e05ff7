#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/vocabulary/type_name.h"
#include "platform/runtime/object.h"

namespace ScreenManager {

// The untyped values a screen is opened or refreshed with. Each receiver picks the values it
// understands by their run-time type: plain values (numbers, enumerations, texts, records) match
// their exact type; shared records and scene objects also match any of their bases, and any class
// their dynamic type derives from when they carry a scene-object or named-type base.
class ViewData {
public:
    ViewData() = default;
    template <class... Values>
    requires(sizeof...(Values) > 0 && !(sizeof...(Values) == 1 && (std::is_same_v<std::decay_t<Values>, ViewData> &&
                                                                   ...))) explicit ViewData(Values&&... values) {
        (Add(std::forward<Values>(values)), ...);
    }

    // Appends a value; texts given as character arrays or views are kept as std::string.
    template <class V>
    ViewData& Add(V&& value) {
        using D = std::decay_t<V>;
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> ||
                      std::is_same_v<D, std::string_view>) {
            _entries.push_back(Entry::Value(std::string(value)));
        } else if constexpr (IsSharedPtr<D>::value) {
            _entries.push_back(Entry::Shared(std::forward<V>(value)));
        } else if constexpr (std::is_pointer_v<D> && std::is_class_v<std::remove_pointer_t<D>>) {
            _entries.push_back(Entry::Pointer(const_cast<std::remove_const_t<std::remove_pointer_t<D>>*>(value)));
        } else {
            _entries.push_back(Entry::Value(D(std::forward<V>(value))));
        }
        return *this;
    }

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    // The value at `index` as T, none when it is not a T (or a destroyed scene object).
    template <class T>
    T* At(std::size_t index) const {
        return index < _entries.size() ? _entries[index].template As<T>() : nullptr;
    }
    // Every value that is a T, in order.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (const auto& e : _entries)
            if (T* t = e.template As<T>()) out.push_back(t);
        return out;
    }
    template <class T>
    T* First() const {
        for (const auto& e : _entries)
            if (T* t = e.template As<T>()) return t;
        return nullptr;
    }
    // Most receivers keep the last value of a type.
    template <class T>
    T* Last() const {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
            if (T* t = it->template As<T>()) return t;
        return nullptr;
    }
    // The first or last shared record that is a T, sharing its ownership.
    template <class T>
    std::shared_ptr<T> FirstShared() const {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (auto shared = SharedAs<T>(*it)) return shared;
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> LastShared() const {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
            if (auto shared = SharedAs<T>(*it)) return shared;
        return nullptr;
    }

private:
    struct Entry;
    template <class T>
    static std::shared_ptr<T> SharedAs(const Entry& entry) {
        if (!entry.Owner) return nullptr;
        T* t = entry.template As<T>();
        return t ? std::shared_ptr<T>(entry.Owner, t) : nullptr;
    }

    template <class X>
    struct IsSharedPtr : std::false_type {};
    template <class X>
    struct IsSharedPtr<std::shared_ptr<X>> : std::true_type {};

    struct Entry {
        std::any Stored;
        // Shared records keep their owner; scene objects their liveness.
        std::shared_ptr<void> Owner;
        std::shared_ptr<Platform::LifeToken> Life;
        // Throws the pointer at its static type, so a handler of any base type catches it.
        std::function<void()> ThrowPointer;
        Platform::Object* ObjectBase = nullptr;
        Architecture::ITypeNamed* NamedBase = nullptr;

        template <class D>
        static Entry Value(D value) {
            Entry e;
            e.Stored = std::move(value);
            return e;
        }
        template <class U>
        static Entry Shared(std::shared_ptr<U> value) {
            using M = std::remove_const_t<U>;
            Entry e = Pointer(const_cast<M*>(value.get()));
            e.Owner = std::const_pointer_cast<M>(value);
            e.Stored = std::move(value);
            return e;
        }
        template <class U>
        static Entry Pointer(U* value) {
            Entry e;
            if (!value) return e;
            e.Stored = value;
            e.ThrowPointer = [value] { throw value; };
            if constexpr (std::is_base_of_v<Platform::Object, U>) {
                e.ObjectBase = value;
                e.Life = value->Life();
            }
            if constexpr (std::is_base_of_v<Architecture::ITypeNamed, U>) e.NamedBase = value;
            return e;
        }

        bool Dead() const { return Life && !Life->Alive; }

        template <class T>
        T* As() const {
            using M = std::remove_const_t<T>;
            if (auto* exact = std::any_cast<M>(&Stored)) return const_cast<M*>(exact);
            if (!ThrowPointer || Dead()) return nullptr;
            if constexpr (std::is_class_v<M>) {
                try {
                    ThrowPointer();
                } catch (M* hit) {
                    return hit;
                } catch (...) {
                }
                if constexpr (std::is_polymorphic_v<M>) {
                    if (ObjectBase)
                        if (auto* hit = dynamic_cast<M*>(ObjectBase)) return hit;
                    if (NamedBase)
                        if (auto* hit = dynamic_cast<M*>(NamedBase)) return hit;
                }
            }
            return nullptr;
        }
    };

    std::vector<Entry> _entries;
};

}  // namespace ScreenManager
