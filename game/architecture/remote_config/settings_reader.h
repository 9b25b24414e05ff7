#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "game/architecture/remote_config/iap_settings.h"
#include "platform/core/json.h"

namespace Architecture::Core {

// Reads remote settings texts into the settings records. Every reader throws std::runtime_error
// on a text or member it cannot read; callers read into a copy so a failure changes nothing.
class SettingsReader {
public:
    static constexpr int MAX_DEPTH = 10;

    // Parses a settings text that must hold one JSON object.
    static Platform::Json ParseObject(const std::string& text);

    // Overwrites each field that has a member in `object`; a field without one keeps its value, and
    // so does a number outside the range the game can use (logged).
    template <class Record>
    static void Overwrite(Record& record, const Platform::Json& object) {
        record.VisitFields([&](const char* name, auto& field) {
            auto it = object.find(name);
            if (it == object.end()) return;
            try {
                ReadMember(name, *it, field);
            } catch (const std::exception& e) {
                throw std::runtime_error(fmt::format("member {0}: {1}", name, e.what()));
            }
        });
    }

    // A fresh pack record with the defaults; each non-null list member replaces its list whole.
    static IAPSettings ReadIAPSettings(const Platform::Json& object);

    static void ReadValue(const Platform::Json& value, int& out);
    static void ReadValue(const Platform::Json& value, bool& out);
    static void ReadValue(const Platform::Json& value, std::string& out);
    static IAPs::IAPPurchase ReadPurchase(const Platform::Json& value);

    // A record with VisitFields, read member by member like the settings records.
    template <class T>
    requires requires(T& t) {
        t.VisitFields([](const char*, auto&) {});
    }
    static void ReadValue(const Platform::Json& value, T& out) {
        if (!value.is_object()) throw std::runtime_error("expected an object");
        Overwrite(out, value);
    }

    template <class T>
    static void ReadValue(const Platform::Json& value, std::vector<T>& out) {
        if (!value.is_array()) throw std::runtime_error("expected a list");
        std::vector<T> list;
        for (const auto& element : value) {
            T item{};
            ReadValue(element, item);
            list.push_back(std::move(item));
        }
        out = std::move(list);
    }

private:
    template <class Field>
    static void ReadMember(const char* name, const Platform::Json& value, Field& field) {
        if constexpr (std::is_same_v<Field, int> || std::is_same_v<Field, float>) ReadNumber(name, value, field);
        else ReadValue(value, field);
    }
    static void ReadNumber(const char* name, const Platform::Json& value, int& field);
    static void ReadNumber(const char* name, const Platform::Json& value, float& field);
};

}  // namespace Architecture::Core
