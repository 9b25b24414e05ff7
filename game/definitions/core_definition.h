#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/architecture/type_name.h"
#include "game/ui/i_can_display_in_list.h"
#include "platform/assets/sprite.h"
#include "platform/core/json.h"

namespace Definitions {

class CoreDefinition;

// Resolves references between records while content loads (every record exists by then).
class IDefinitionResolver {
public:
    virtual ~IDefinitionResolver() = default;
    virtual std::shared_ptr<CoreDefinition> ResolveDefinition(std::int64_t id) const = 0;
    virtual std::shared_ptr<const Platform::Sprite> ResolveSprite(const std::string& name) const = 0;
};

// Base of every definition record: shared, read-only content referred to by InternalIdentifier.
class CoreDefinition : public virtual Architecture::ITypeNamed, public virtual UI::ICanDisplayInList {
public:
    IDLE_TYPE_NAME("Definitions.CoreDefinition")

    ~CoreDefinition() override = default;

    bool IsEnabled = true;
    std::int64_t InternalIdentifier = 0;
    std::string DisplayName;
    std::string FlavourText = "NO DESCRIPTION FOUND!";
    std::shared_ptr<const Platform::Sprite> DisplaySprite;
    int RollWeight = 1;
    // The authored asset name, the key of GetDefinitionByName.
    std::string AssetName;

    // Same record object and same identifier.
    virtual bool Equals(const CoreDefinition* other) const {
        if (!other) return false;
        if (other == this) return true;
        return false;
    }
    std::size_t GetHashCode() const {
        const std::size_t identity = std::hash<const void*>{}(this);
        return identity ^ (std::hash<std::int64_t>{}(InternalIdentifier) + 0x9e3779b9 + (identity << 6) + (identity >> 2));
    }

    // Reads the authored fields by their names; kinds read their own after calling the base.
    virtual void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver);
};

}  // namespace Definitions
