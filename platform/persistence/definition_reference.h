#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "platform/core/json.h"

namespace Platform {

// A saved pointer to a content record: just its 64-bit id. Resolving the id is the game's.
struct DefinitionReference {
    static constexpr std::int64_t NONE = -1;

    std::int64_t Id = NONE;

    bool IsSet() const { return Id != NONE; }
    bool operator==(const DefinitionReference&) const = default;

    // Any record type with an `InternalIdentifier`; a null record is NONE.
    template <class Record>
    static DefinitionReference To(const std::shared_ptr<Record>& record) {
        return DefinitionReference{record ? static_cast<std::int64_t>(record->InternalIdentifier) : NONE};
    }
};

inline void to_json(Json& j, const DefinitionReference& reference) { j = reference.Id; }

inline void from_json(const Json& j, DefinitionReference& reference) {
    if (j.is_null()) {
        reference.Id = DefinitionReference::NONE;
        return;
    }
    if (!j.is_number_integer()) throw std::invalid_argument("a definition reference must be an integer id");
    reference.Id = j.get<std::int64_t>();
}

}  // namespace Platform
