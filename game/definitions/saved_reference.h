#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "game/definitions/core_definition.h"
#include "platform/core/json.h"

namespace Definitions {

// Saved data refers to a record by its InternalIdentifier; none is stored as null.
class SavedReference {
public:
    static Platform::Json Write(const CoreDefinition* definition) { return WriteId(IdOf(definition)); }
    // What Write writes, as a value saved records keep to compare.
    static std::optional<std::int64_t> IdOf(const CoreDefinition* definition) {
        if (!definition) return std::nullopt;
        return definition->InternalIdentifier;
    }
    static Platform::Json WriteId(std::optional<std::int64_t> id) {
        if (!id) return nullptr;
        return *id;
    }

    // The record of that identifier and kind; none for null, and none (with a warning naming
    // `where`) for an identifier that no longer resolves or names another kind.
    template <class T>
    static std::shared_ptr<T> Read(const Platform::Json& value, std::string_view where) {
        if (value.is_null()) return nullptr;
        if (!value.is_number_integer()) {
            Warn(where, value.dump());
            return nullptr;
        }
        auto found = std::dynamic_pointer_cast<T>(Find(value.get<std::int64_t>()));
        if (!found) Warn(where, value.dump());
        return found;
    }

private:
    static std::shared_ptr<CoreDefinition> Find(std::int64_t id);
    static void Warn(std::string_view where, const std::string& id);
};

}  // namespace Definitions
