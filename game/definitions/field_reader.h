#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/definitions/core_definition.h"
#include "game/definitions/stat_adjuster.h"
#include "game/definitions/statistic.h"
#include "game/inventory/reward.h"
#include "game/vocabulary/definition_enums.h"
#include "game/vocabulary/tracked_game_stat.h"
#include "platform/core/json.h"
#include "platform/core/math.h"

namespace Definitions {

// Reads authored fields by name. An absent (or null) field keeps the record's default; a field of
// the wrong type, an enumeration value outside its list or a reference to no record of the right
// kind throws std::invalid_argument naming the field.
class FieldReader {
public:
    FieldReader(const Platform::Json& fields, const IDefinitionResolver& resolver);

    void Read(const char* name, bool& value) const;
    void Read(const char* name, int& value) const;
    void Read(const char* name, float& value) const;
    void Read(const char* name, std::string& value) const;
    void Read(const char* name, Platform::Color& value) const;
    void Read(const char* name, std::shared_ptr<const Platform::Sprite>& value) const;
    void Read(const char* name, std::vector<std::shared_ptr<const Platform::Sprite>>& value) const;
    void Read(const char* name, std::shared_ptr<Statistics::StatAdjuster>& value) const;
    void Read(const char* name, std::shared_ptr<Inventory::Reward>& value) const;

    // Enumerations: a number or the value's name.
    void Read(const char* name, Statistics::Statistic& value) const;
    void Read(const char* name, std::vector<Statistics::Statistic>& value) const;
    void Read(const char* name, std::vector<World::TrackedGameStat>& value) const;
    void Read(const char* name, CreatureRace& value) const;
    void Read(const char* name, StationCategory& value) const;
    void Read(const char* name, StructureCategory& value) const;
    void Read(const char* name, DecorationLayer& value) const;
    void Read(const char* name, EquipSlotType& value) const;
    void Read(const char* name, ItemResourceType& value) const;

    // A reference by InternalIdentifier to a record that must be a T.
    template <class T>
    void Read(const char* name, std::shared_ptr<T>& value) const {
        const Platform::Json* field = Find(name);
        if (!field) return;
        value = Resolve<T>(*field, name);
    }
    template <class T>
    void Read(const char* name, std::vector<std::shared_ptr<T>>& value) const {
        const Platform::Json* field = Find(name);
        if (!field) return;
        if (!field->is_array()) throw Error(name, "must be a list of record ids");
        value.clear();
        for (const auto& item : *field) value.push_back(Resolve<T>(item, name));
    }

    // Null when absent or null.
    const Platform::Json* Find(const char* name) const;
    const IDefinitionResolver& Resolver() const { return _resolver; }
    static std::invalid_argument Error(const char* name, const std::string& problem);

private:
    template <class T>
    std::shared_ptr<T> Resolve(const Platform::Json& id, const char* name) const {
        if (!id.is_number_integer()) throw Error(name, "must be a record id");
        auto record = std::dynamic_pointer_cast<T>(_resolver.ResolveDefinition(id.get<std::int64_t>()));
        if (!record)
            throw Error(name, "names " + std::to_string(id.get<std::int64_t>()) + ", which is no record of the kind " +
                                  std::string(T::TypeFullName));
        return record;
    }

    const Platform::Json& _fields;
    const IDefinitionResolver& _resolver;
};

}  // namespace Definitions
