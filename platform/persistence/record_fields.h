#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/persistence/load_report.h"

namespace Platform {

// Field-wise reading of saved records. A missing member keeps the field's value, so a record saved
// by an older version still loads. A null or wrong-typed member keeps it too, with a warning, so one
// bad field never costs the whole record. Numbers out of the field's range are saturated (a
// fraction where a whole number belongs is cut to its whole part), with a warning.
class RecordFields {
public:
    template <class T>
    static void Write(Json& j, const char* name, const T& value) {
        j[name] = value;
    }

    // True when the member was present and read. `record` names the record in warnings. A record
    // that is not an object cannot be read at all and throws.
    template <class T>
    static bool Read(const Json& j, const char* name, T& value, std::string_view record = "record") {
        if (!j.is_object()) throw std::invalid_argument("a " + std::string(record) + " must be a JSON object");
        auto it = j.find(name);
        if (it == j.end()) return false;
        std::string problem;
        const bool read = Convert(*it, value, problem);
        if (!problem.empty()) Warn(record, name, problem);
        return read;
    }

    // The member's value, or `fallback` when it is missing or unreadable (as Read).
    template <class T>
    static T Value(const Json& j, const char* name, T fallback, std::string_view record = "record") {
        Read(j, name, fallback, record);
        return fallback;
    }

    // Converts one value into `out`; false leaves `out` as it was. `problem` says what was wrong
    // (also when the value was read saturated).
    template <class T>
    static bool Convert(const Json& v, T& out, std::string& problem) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) return Refuse(v, "true or false", problem);
            out = v.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!Convert(v, raw, problem)) return false;
            out = static_cast<T>(raw);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            return ConvertInteger(v, out, problem);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!v.is_number()) return Refuse(v, "a number", problem);
            const double d = v.get<double>();
            if (!std::isfinite(d)) return Refuse(v, "a finite number", problem);
            const double top = static_cast<double>(std::numeric_limits<T>::max());
            if (d > top || d < -top) problem = "saturated " + v.dump();
            out = static_cast<T>(d > top ? top : d < -top ? -top : d);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) return Refuse(v, "a text", problem);
            out = v.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, Json>) {
            out = v;
            return true;
        } else {
            if (v.is_null()) return Refuse(v, "a value", problem);
            try {
                T read = out;
                v.get_to(read);
                out = std::move(read);
                return true;
            } catch (const std::exception& e) {
                problem = e.what();
                return false;
            }
        }
    }

private:
    template <class T>
    static bool ConvertInteger(const Json& v, T& out, std::string& problem) {
        constexpr auto lo = std::numeric_limits<T>::min();
        constexpr auto hi = std::numeric_limits<T>::max();
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(hi)) {
                problem = "saturated " + v.dump();
                out = hi;
            } else {
                out = static_cast<T>(u);
            }
            return true;
        }
        if (v.is_number_integer()) {
            const auto i = v.get<std::int64_t>();
            const bool below = std::is_signed_v<T> ? i < static_cast<std::int64_t>(lo) : i < 0;
            const bool above = i > 0 && static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(hi);
            if (below || above) problem = "saturated " + v.dump();
            out = below ? lo : above ? hi : static_cast<T>(i);
            return true;
        }
        if (v.is_number_float()) {
            const double d = v.get<double>();
            if (!std::isfinite(d)) return Refuse(v, "a whole number", problem);
            const double whole = std::trunc(d);
            // Compared in double before converting, so the conversion never overflows.
            if (whole < static_cast<double>(lo)) {
                out = lo;
            } else if (whole >= static_cast<double>(hi)) {
                out = hi;
            } else {
                out = static_cast<T>(whole);
            }
            problem = "saturated " + v.dump();
            return true;
        }
        return Refuse(v, "a whole number", problem);
    }

    static bool Refuse(const Json& v, const char* expected, std::string& problem) {
        problem = std::string("expected ") + expected + ", found " + (v.is_null() ? "null" : v.type_name());
        return false;
    }

    static void Warn(std::string_view record, const char* name, const std::string& problem) {
        LoadReport::Warn("Saved field '" + std::string(record) + "." + name + "' kept its default: " + problem);
    }
};

}  // namespace Platform
