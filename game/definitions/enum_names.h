#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace Definitions {

// The names of an enumeration's values, in value order from First.
struct EnumNames {
    int First = 0;
    std::span<const std::string_view> Names;

    // The value's name; empty outside the list.
    std::string_view NameOf(int value) const;
};

const EnumNames& StatisticNames();
const EnumNames& TrackedGameStatNames();
const EnumNames& CreatureRaceNames();
const EnumNames& StationCategoryNames();
const EnumNames& StructureCategoryNames();
const EnumNames& DecorationLayerNames();
const EnumNames& EquipSlotTypeNames();
const EnumNames& ItemResourceTypeNames();
const EnumNames& WorkshopLevelAvailableRewardNames();
const EnumNames& ResourceTypeNames();

// A number inside the list or one of its names; anything else throws std::invalid_argument naming `what`.
int ParseEnumValue(const Platform::Json& json, const EnumNames& names, std::string_view what);

template <class E>
E ParseEnum(const Platform::Json& json, const EnumNames& names, std::string_view what) {
    return static_cast<E>(ParseEnumValue(json, names, what));
}

}  // namespace Definitions
