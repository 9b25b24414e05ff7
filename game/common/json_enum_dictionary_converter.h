#pragma once

#include <string>
#include <type_traits>

#include "platform/core/json.h"

namespace Architecture::Extensions {

namespace detail {

template <class M, class = void>
struct IsMapWithEnumKey : std::false_type {};

template <class M>
struct IsMapWithEnumKey<M, std::void_t<typename M::key_type, typename M::mapped_type>>
    : std::is_enum<typename M::key_type> {};

}  // namespace detail

// Writes maps keyed by an enumeration as JSON objects named by the keys' integer values.
// Write-only: reading such a map is refused.
class JsonEnumDictionaryConverter {
public:
    static constexpr const char* READ_ERROR = "Reading isn't implemented by the JsonEnumDictionaryConverter converter.";
    static constexpr bool CanRead = false;

    template <class M>
    static constexpr bool CanConvert() {
        return detail::IsMapWithEnumKey<std::remove_cvref_t<M>>::value;
    }

    // An absent map writes null; values convert with their own to_json.
    template <class M>
    requires(CanConvert<M>()) static Platform::Json Write(const M* map) {
        if (!map) return nullptr;
        Platform::Json out = Platform::Json::object();
        for (const auto& [key, value] : *map)
            out[std::to_string(static_cast<std::underlying_type_t<typename M::key_type>>(key))] = value;
        return out;
    }

    // Always raises READ_ERROR.
    [[noreturn]] static void Read(const Platform::Json& json);
};

}  // namespace Architecture::Extensions
