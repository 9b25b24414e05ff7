/*
 * Checks the converter that writes a map keyed by an enumeration as a JSON object whose keys are
 * the underlying integers as text. CanConvert judges the map's type alone, while Write takes a
 * pointer to the map. Read exists just to throw.
 */
#include "game/common/json_enum_dictionary_converter.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/vocabulary/resource_type.h"

using Architecture::Extensions::JsonEnumDictionaryConverter;
using Inventory::ResourceType;

namespace {
enum class Signed : int { Low = -3, High = 7 };
}

TEST(JsonEnumDictionaryConverterTest, ConvertsOnlyMapsKeyedByAnEnumeration) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument. An enumeration as the value type does not count, just the key.
    EXPECT_TRUE((JsonEnumDictionaryConverter::CanConvert<std::map<ResourceType, int>>()));
    EXPECT_TRUE((JsonEnumDictionaryConverter::CanConvert<std::unordered_map<Signed, std::string>>()));
    EXPECT_FALSE((JsonEnumDictionaryConverter::CanConvert<std::map<int, int>>()));
    EXPECT_FALSE((JsonEnumDictionaryConverter::CanConvert<std::map<std::string, ResourceType>>()));
    EXPECT_FALSE((JsonEnumDictionaryConverter::CanConvert<std::vector<ResourceType>>()));
    EXPECT_FALSE(JsonEnumDictionaryConverter::CanRead);
}

TEST(JsonEnumDictionaryConverterTest, WritesIntegerKeysAndNullForAnAbsentMap) {
    const std::map<ResourceType, int> wallet{{ResourceType::Currency, 50}, {ResourceType::PremiumCurrency, 3}};
    EXPECT_EQ(JsonEnumDictionaryConverter::Write(&wallet).dump(), R"({"1":50,"3":3})");
    const std::map<Signed, std::vector<int>> lists{{Signed::Low, {1, 2}}, {Signed::High, {}}};
    EXPECT_EQ(JsonEnumDictionaryConverter::Write(&lists).dump(), R"({"-3":[1,2],"7":[]})");
    // A null pointer becomes JSON null, which stays distinct from the {} of a map that exists but
    // is empty.
    const std::map<ResourceType, int>* absent = nullptr;
    EXPECT_TRUE(JsonEnumDictionaryConverter::Write(absent).is_null());
    const std::map<ResourceType, int> empty;
    EXPECT_EQ(JsonEnumDictionaryConverter::Write(&empty).dump(), "{}");
}

TEST(JsonEnumDictionaryConverterTest, ReadingRaisesItsError) {
    try {
        JsonEnumDictionaryConverter::Read(Platform::Json::object());
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Reading isn't implemented by the JsonEnumDictionaryConverter converter.");
    }
}
