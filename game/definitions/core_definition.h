#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "game/vocabulary/i_can_display_in_list.h"
#include "game/vocabulary/type_name.h"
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

    // Records are equal only as the same record object carrying the same identifier.
    virtual bool Equals(const CoreDefinition* other) const {
        if (!other) return false;
        if (other == this) return true;
        return IsSameObject(*other) && other->InternalIdentifier == InternalIdentifier;
    }
    // Any object: also false when the run-time types differ.
    virtual bool EqualsObject(const Architecture::ITypeNamed* object) const {
        if (!object) return false;
        if (object == static_cast<const Architecture::ITypeNamed*>(this)) return true;
        if (typeid(*object) != typeid(*this)) return false;
        return Equals(dynamic_cast<const CoreDefinition*>(object));
    }
    // The object's identity combined with its identifier, so records key maps and sets by identity.
    virtual std::size_t GetHashCode() const { return CombineHash(std::hash<const void*>{}(this), InternalIdentifier); }

    static std::size_t CombineHash(std::size_t identity, std::int64_t identifier) {
        const std::size_t second = std::hash<std::int64_t>{}(identifier);
        return identity ^ (second + 0x9e3779b9 + (identity << 6) + (identity >> 2));
    }

    // Reads the authored fields by their names; kinds read their own after calling the base.
    virtual void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver);

private:
    // The engine object behind a record is the record itself here.
    bool IsSameObject(const CoreDefinition& other) const { return &other == this; }
};

// Hashing and equality of shared records by the record's own rules.
struct CoreDefinitionHash {
    std::size_t operator()(const std::shared_ptr<const CoreDefinition>& d) const { return d ? d->GetHashCode() : 0; }
};
struct CoreDefinitionEqual {
    bool operator()(const std::shared_ptr<const CoreDefinition>& a,
                    const std::shared_ptr<const CoreDefinition>& b) const {
        return a ? a->Equals(b.get()) : !b;
    }
};

}  // namespace Definitions
