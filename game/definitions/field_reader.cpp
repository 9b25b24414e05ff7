/*
 * Turns authored JSON fields into typed members of a record. Every overload first looks the field
 * up and returns untouched when there is nothing to read, which is how defaults set in the record
 * survive. Otherwise it checks the JSON type, then converts, or hands the value to the enumeration
 * parser, the resolver or a nested reader. Problems surface as std::invalid_argument carrying the
 * field name, so one bad field ends the reading of its record.
 */
#include "game/definitions/field_reader.h"

#include <limits>

#include "game/definitions/enum_names.h"
#include "game/definitions/stat_adjuster_json.h"

namespace Definitions {

namespace {

// E is deduced from the target, but the name list is passed by hand, so the two must belong to the
// same enumeration; the compiler cannot check the pairing.
template <class E>
void ReadEnumField(const FieldReader& reader, const char* name, const EnumNames& names, E& value) {
    const Platform::Json* field = reader.Find(name);
    if (!field) return;
    value = ParseEnum<E>(*field, names, name);
}

template <class E>
void ReadEnumList(const FieldReader& reader, const char* name, const EnumNames& names, std::vector<E>& value) {
    const Platform::Json* field = reader.Find(name);
    if (!field) return;
    if (!field->is_array()) throw FieldReader::Error(name, "must be a list");
    // Authored entries replace the default list instead of adding to it, and an empty list clears
    // it. A bad entry throws midway, when the old contents are already gone.
    value.clear();
    for (const auto& item : *field) value.push_back(ParseEnum<E>(item, names, name));
}

}  // namespace

// Both arguments are kept as references, so the JSON and the resolver must outlive the reader.
FieldReader::FieldReader(const Platform::Json& fields, const IDefinitionResolver& resolver)
    : _fields(fields), _resolver(resolver) {}

// The pointer leads into the JSON given to the constructor and is valid only as long as that is
// unchanged. If that JSON is no object, every field counts as absent.
const Platform::Json* FieldReader::Find(const char* name) const {
    if (!_fields.is_object()) return nullptr;
    auto it = _fields.find(name);
    if (it == _fields.end() || it->is_null()) return nullptr;
    return &*it;
}

// Builds the exception without throwing it; writing the throw at the call site shows the compiler
// that the path ends there.
std::invalid_argument FieldReader::Error(const char* name, const std::string& problem) {
    return std::invalid_argument(std::string("field ") + name + " " + problem);
}

void FieldReader::Read(const char* name, bool& value) const {
    const Platform::Json* field = Find(name);
    if (!field) return;
    // Strict on purpose of type: 0 and 1 are numbers in JSON and are refused.
    if (!field->is_boolean()) throw Error(name, "must be true or false");
    value = field->get<bool>();
}

void FieldReader::Read(const char* name, int& value) const {
    const Platform::Json* field = Find(name);
    if (!field) return;
    if (!field->is_number_integer()) throw Error(name, "must be a whole number");
    // Read wide first, so that 3000000000 is reported as out of range instead of wrapping to a
    // negative int.
    const auto number = field->get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw Error(name, "is outside the 32-bit range");
    value = static_cast<int>(number);
}

void FieldReader::Read(const char* name, float& value) const {
    const Platform::Json* field = Find(name);
    if (!field) return;
    // Whole numbers pass too, so an authored 2 becomes 2.0f.
    if (!field->is_number()) throw Error(name, "must be a number");
    value = field->get<float>();
}

void FieldReader::Read(const char* name, std::string& value) const {
    const Platform::Json* field = Find(name);
    if (!field) return;
    if (!field->is_string()) throw Error(name, "must be a text");
    value = field->get<std::string>();
}

void FieldReader::Read(const char* name, Platform::Color& value) const {
    const Platform::Json* field = Find(name);
    if (!field) return;
    if (!field->is_array() || field->size() != 4) throw Error(name, "must be a list of four numbers (r, g, b, a)");
    // All four parts are checked before the assignment, so a bad colour leaves the old value
    // intact.
    for (const auto& part : *field)
        if (!part.is_number()) throw Error(name, "must be a list of four numbers (r, g, b, a)");
    value = Platform::Color{(*field)[0].get<float>(), (*field)[1].get<float>(), (*field)[2].get<float>(),
                            (*field)[3].get<float>()};
}

void FieldReader::Read(const char* name, std::shared_ptr<const Platform::Sprite>& value) const {
    const Platform::Json* field = Find(name);
    if (!field) return;
    if (!field->is_string()) throw Error(name, "must be a sprite name");
    // The name goes to the resolver as it stands; whatever it returns replaces the default.
    value = _resolver.ResolveSprite(field->get<std::string>());
}

void FieldReader::Read(const char* name, std::vector<std::shared_ptr<const Platform::Sprite>>& value) const {
    const Platform::Json* field = Find(name);
    if (!field) return;
    if (!field->is_array()) throw Error(name, "must be a list of sprite names");
    // Sprites keep their authored order and duplicates, which matters where a list is used by
    // position, as with TalismanImages.
    value.clear();
    for (const auto& item : *field) {
        if (!item.is_string()) throw Error(name, "must be a list of sprite names");
        value.push_back(_resolver.ResolveSprite(item.get<std::string>()));
    }
}

void FieldReader::Read(const char* name, std::shared_ptr<Statistics::StatAdjuster>& value) const {
    const Platform::Json* field = Find(name);
    if (!field) return;
    try {
        value = Statistics::StatAdjusterJson::Read(*field, _resolver);
    } catch (const std::invalid_argument& e) {
        // Puts the outer field name before the nested message, as in "field Bonus stat adjuster:
        // Value must be a number". Other exception types pass through unchanged.
        throw Error(name, e.what());
    }
}

void FieldReader::Read(const char* name, std::shared_ptr<Inventory::Reward>& value) const {
    const Platform::Json* field = Find(name);
    if (!field) return;
    // Same wrapping as for adjusters, so an error inside a reward still tells which field held it.
    try {
        value = Inventory::RewardJson::Read(*field, _resolver);
    } catch (const std::invalid_argument& e) {
        throw Error(name, e.what());
    }
}

void FieldReader::Read(const char* name, Statistics::Statistic& value) const {
    // From here on the overloads differ only in target type and name list; a new enumeration needs
    // its own list in enum_names.
    ReadEnumField(*this, name, StatisticNames(), value);
}
void FieldReader::Read(const char* name, std::vector<Statistics::Statistic>& value) const {
    ReadEnumList(*this, name, StatisticNames(), value);
}
void FieldReader::Read(const char* name, std::vector<World::TrackedGameStat>& value) const {
    ReadEnumList(*this, name, TrackedGameStatNames(), value);
}
void FieldReader::Read(const char* name, CreatureRace& value) const {
    ReadEnumField(*this, name, CreatureRaceNames(), value);
}
void FieldReader::Read(const char* name, StationCategory& value) const {
    ReadEnumField(*this, name, StationCategoryNames(), value);
}
void FieldReader::Read(const char* name, StructureCategory& value) const {
    ReadEnumField(*this, name, StructureCategoryNames(), value);
}
void FieldReader::Read(const char* name, DecorationLayer& value) const {
    ReadEnumField(*this, name, DecorationLayerNames(), value);
}
void FieldReader::Read(const char* name, EquipSlotType& value) const {
    ReadEnumField(*this, name, EquipSlotTypeNames(), value);
}
void FieldReader::Read(const char* name, ItemResourceType& value) const {
    ReadEnumField(*this, name, ItemResourceTypeNames(), value);
}

}  // namespace Definitions
