/*
 * Lets the JSON library convert UTC times in both directions through the clock's ISO-8601
 * functions, throwing std::invalid_argument for input it cannot read.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/json.h"

// UTC times are saved as ISO-8601 text ("2026-03-01T12:00:00.000Z").
namespace nlohmann {
template <>
struct adl_serializer<Platform::UtcTime> {
    template <class BasicJson>
    static void to_json(BasicJson& j, const Platform::UtcTime& time) {
        j = Platform::Clock::ToIso8601(time);
    }
    template <class BasicJson>
    static void from_json(const BasicJson& j, Platform::UtcTime& time) {
        if (!j.is_string()) throw std::invalid_argument("a UTC time must be an ISO-8601 text");
        // The type check above keeps get_ref from raising the library's own type error here.
        const auto& text = j.template get_ref<const std::string&>();
        if (!Platform::Clock::TryParseIso8601(text, time))
            throw std::invalid_argument("not an ISO-8601 UTC time: '" + text + "'");
    }
};
}  // namespace nlohmann
