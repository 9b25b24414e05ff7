#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/log.h"

namespace Platform {

// Saves records of a closed list of kinds behind one base as {"Kind": name, "Value": {...}}.
// Each kind converts with its own to_json/from_json. A tag outside the list is an error: Read
// logs it and keeps the default it was given.
template <class Base>
class PolymorphicRegistry {
public:
    using Pointer = std::shared_ptr<Base>;

    template <class Derived>
    void Register(const std::string& kind) {
        static_assert(std::is_base_of_v<Base, Derived>, "a kind must derive from the registry's base");
        Entry entry;
        entry.Kind = kind;
        entry.Type = std::type_index(typeid(Derived));
        entry.Write = [](const Base& value) { return Json(static_cast<const Derived&>(value)); };
        entry.Make = [](const Json& j) -> Pointer {
            auto made = std::make_shared<Derived>();
            from_json_into(j, *made);
            return made;
        };
        for (auto& existing : _entries) {
            if (existing.Kind == kind || existing.Type == entry.Type) {
                existing = std::move(entry);
                return;
            }
        }
        _entries.push_back(std::move(entry));
    }

    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const auto& e : _entries) kinds.push_back(e.Kind);
        return kinds;
    }

    // Null for a null pointer; throws for a kind that was never registered.
    Json Write(const Pointer& value) const {
        if (!value) return nullptr;
        const Entry* entry = FindType(std::type_index(typeid(*value)));
        if (!entry)
            throw std::invalid_argument(std::string("no saved kind is registered for type ") + typeid(*value).name());
        Json j = Json::object();
        j["Kind"] = entry->Kind;
        j["Value"] = entry->Write(*value);
        return j;
    }

    // Throws with a clear message on an unknown tag or a malformed value.
    Pointer ReadOrThrow(const Json& j) const {
        if (j.is_null()) return nullptr;
        if (!j.is_object() || !j.contains("Kind") || !j.at("Kind").is_string())
            throw std::invalid_argument("a saved kind must be an object with a \"Kind\" text");
        const auto& kind = j.at("Kind").template get_ref<const std::string&>();
        const Entry* entry = FindKind(kind);
        if (!entry) throw std::invalid_argument("unknown saved kind '" + kind + "' (known: " + KnownList() + ")");
        static const Json EMPTY = Json::object();
        return entry->Make(j.contains("Value") ? j.at("Value") : EMPTY);
    }

    // The record, or `defaultValue` (with an error line) when it cannot be read.
    Pointer Read(const Json& j, Pointer defaultValue = nullptr) const {
        try {
            return ReadOrThrow(j);
        } catch (const std::exception& e) {
            Log::Write(LogLevel::Error, std::string("Saved value could not be read: ") + e.what());
            return defaultValue;
        }
    }

    Json WriteList(const std::vector<Pointer>& values) const {
        Json array = Json::array();
        for (const auto& v : values) array.push_back(Write(v));
        return array;
    }
    // Entries that cannot be read are dropped (each logged).
    std::vector<Pointer> ReadList(const Json& j) const {
        std::vector<Pointer> values;
        if (!j.is_array()) {
            Log::Write(LogLevel::Error, "Saved list could not be read: not an array");
            return values;
        }
        for (const auto& item : j)
            if (auto value = Read(item)) values.push_back(std::move(value));
        return values;
    }

private:
    struct Entry {
        std::string Kind;
        std::type_index Type = std::type_index(typeid(void));
        std::function<Json(const Base&)> Write;
        std::function<Pointer(const Json&)> Make;
    };

    template <class Derived>
    static void from_json_into(const Json& j, Derived& value) {
        j.get_to(value);
    }

    const Entry* FindKind(const std::string& kind) const {
        for (const auto& e : _entries)
            if (e.Kind == kind) return &e;
        return nullptr;
    }
    const Entry* FindType(std::type_index type) const {
        for (const auto& e : _entries)
            if (e.Type == type) return &e;
        return nullptr;
    }
    std::string KnownList() const {
        std::string list;
        for (const auto& e : _entries) list += (list.empty() ? "" : ", ") + e.Kind;
        return list;
    }

    std::vector<Entry> _entries;
};

}  // namespace Platform
