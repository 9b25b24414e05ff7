#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/json.h"

namespace Platform {

// Field-wise reading of saved records: a missing member keeps the field's current value, so a
// record saved by an older version still loads. A member of the wrong type throws.
class RecordFields {
public:
    template <class T>
    static void Write(Json& j, const char* name, const T& value) {
        j[name] = value;
    }

    // True when the member was present and read.
    template <class T>
    static bool Read(const Json& j, const char* name, T& value) {
        if (!j.is_object()) throw std::invalid_argument("a record must be a JSON object");
        auto it = j.find(name);
        if (it == j.end() || it->is_null()) return false;
        value = it->template get<T>();
        return true;
    }
};

}  // namespace Platform
