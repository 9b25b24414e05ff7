/*
 * Checks that writing records into a Json value gives the same result whatever the value held
 * before. The expected value is first written into an empty Json and pinned to exact text. The
 * same items are then written over copies of several old values, and both the value and its text
 * are compared with the fresh one.
 */
#include "platform/core/json_record_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::Json;
using Platform::JsonArrayWriter;
using Platform::JsonRecordWriter;

namespace {

struct Item {
    std::string Name;
    int Count;
    std::vector<int> Tags;
};

void WriteItem(Json& j, const Item& item) {
    // The 3 matches the number of members written below, so a new field changes both.
    JsonRecordWriter fields(j, 3);
    fields.Field("Name", item.Name);
    fields.Field("Count", item.Count);
    JsonArrayWriter tags(fields.Slot("Tags"));
    for (int tag : item.Tags) Platform::WriteOver(tags.Next(), tag);
}

void WriteItems(Json& j, const std::vector<Item>& items) {
    JsonArrayWriter records(j, items.size());
    for (const auto& item : items) WriteItem(records.Next(), item);
}

// Whatever stood in the slot before, the result is the value written from nothing.
TEST(JsonRecordWriterTest, WritingOverAnyOldValueGivesTheFreshValue) {
    // The items make old content shrink and change kind: tags 1, 2 go over 5, 6, 7, 8 in one case
    // and over an object in another, and the second item has no tags at all.
    const std::vector<Item> items = {{"potion", 3, {1, 2}}, {"a name longer than the small-text buffer", 0, {}}};
    Json fresh;
    WriteItems(fresh, items);
    ASSERT_EQ(
        fresh.dump(),
        R"([{"Name":"potion","Count":3,"Tags":[1,2]},{"Name":"a name longer than the small-text buffer","Count":0,"Tags":[]}])");

    struct Case {
        const char* Name;
        Json Old;
    };
    const Case cases[] = {
        {"nothing", Json()},
        {"the same records", fresh},
        {"more records than now", Json::parse(R"([{"Name":"x","Count":1,"Tags":[]},{"Name":"y","Count":2,"Tags":[]},
                                                  {"Name":"z","Count":3,"Tags":[7]}])")},
        {"fewer records", Json::parse(R"([{"Name":"x","Count":1,"Tags":[5,6,7,8]}])")},
        {"records with other and extra members",
         Json::parse(R"([{"Other":true,"Count":"text","Tags":{"a":1},"Extra":[1]},{"Name":5}])")},
        {"another kind of value", Json::parse(R"({"Name":"potion"})")},
        {"a text", Json("[]")},
    };
    for (const auto& c : cases) {
        // The write needs a copy because it changes the slot in place and the cases are const.
        Json slot = c.Old;
        WriteItems(slot, items);
        EXPECT_EQ(slot, fresh) << c.Name;
        EXPECT_EQ(slot.dump(), fresh.dump()) << c.Name << ": members in the written order";
    }
}

}  // namespace
