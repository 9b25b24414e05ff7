/*
 * Exercises the save serializer end to end: values are saved under string keys into a cached
 * document, stored as one JSON file in a temporary data folder, and read back through the cache or
 * from disk. The fixture gives each test a reset platform and settings for "Main.save", so a test
 * begins with no file and an empty cache. Most tests follow the same path of Save,
 * StoreCachedFile, ClearCache and Load, because without clearing the cache a Load would not prove
 * what reached the disk. Others place damaged text in the folder directly, or swap the static file
 * layer for a counting or link-less one to see how a replace works. Those that swap it put it back
 * at the end.
 */
#include "platform/persistence/save_serializer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/persistence/file_layer.h"
#include "platform/persistence/temp_folder.h"

using namespace Platform;

namespace {

// Serves as a map key. Its numeric order, Red to Blue, differs from the insertion order used in
// the test, so a map that sorted its keys would be noticed.
enum class Colour { Red = 1, Green = 2, Blue = 3 };

// Equality compares every field, so one expectation covers a whole record. The default values
// differ from those the tests store, which tells a loaded field from an untouched one.
struct Stats {
    int Level = 1;
    std::string Name = "none";
    std::vector<float> Weights;
    bool operator==(const Stats&) const = default;
};

// Starts from an empty object so that nothing already in j remains beside the three fields. The
// JSON library finds this pair of functions by argument type, which is why they sit in the same
// namespace as the struct.
void to_json(Json& j, const Stats& s) {
    j = Json::object();
    RecordFields::Write(j, "Level", s.Level);
    RecordFields::Write(j, "Name", s.Name);
    RecordFields::Write(j, "Weights", s.Weights);
}
// Reads each field on its own into a record that already holds values. A field that is missing or
// of the wrong type therefore leaves that one value as it was and the others still load.
void from_json(const Json& j, Stats& s) {
    RecordFields::Read(j, "Level", s.Level);
    RecordFields::Read(j, "Name", s.Name);
    RecordFields::Read(j, "Weights", s.Weights);
}

// The virtual destructor makes the type polymorphic, which the dynamic_pointer_cast calls on the
// read-back list need.
struct Reward {
    virtual ~Reward() = default;
    int Amount = 0;
};
struct GoldReward : Reward {
    bool Doubled = false;
};
struct ItemReward : Reward {
    DefinitionReference Item;
};
// Deliberately left out of RewardKinds, so that writing one shows what the registry does with a
// type it has no name for.
struct UnregisteredReward : Reward {};

void to_json(Json& j, const GoldReward& r) { j = Json{{"Amount", r.Amount}, {"Doubled", r.Doubled}}; }
void from_json(const Json& j, GoldReward& r) {
    RecordFields::Read(j, "Amount", r.Amount);
    RecordFields::Read(j, "Doubled", r.Doubled);
}
void to_json(Json& j, const ItemReward& r) { j = Json{{"Amount", r.Amount}, {"Item", r.Item}}; }
void from_json(const Json& j, ItemReward& r) {
    RecordFields::Read(j, "Amount", r.Amount);
    RecordFields::Read(j, "Item", r.Item);
}

struct Record {
    std::int64_t InternalIdentifier = 0;
};

// The name given to Register is the text stored under "Kind", and it also appears in the message
// for an unknown kind. Changing a name here breaks the literals in the malformed-kinds test.
PolymorphicRegistry<Reward> RewardKinds() {
    PolymorphicRegistry<Reward> kinds;
    kinds.Register<GoldReward>("GoldReward");
    kinds.Register<ItemReward>("ItemReward");
    return kinds;
}

class SaveSerializerTest : public ::testing::Test {
protected:
    // Declared before the settings because members are initialised in order: the data folder
    // already points at the temporary folder when DefaultSettings runs.
    TestSupport::PlatformSandbox sandbox;
    // Only the path is changed. It is relative, so it resolves inside the sandbox's data folder,
    // and tests that need other options copy these settings and alter the copy.
    SaveFileSettings settings = [] {
        SaveFileSettings s = SaveSerializer::DefaultSettings();
        s.Path = "Main.save";
        return s;
    }();

    // Stores the cache, forgets it and reads the file back, as a new run would.
    void StoreAndReopen() {
        // A failed assertion here returns from this helper only; the calling test carries on with
        // its own expectations.
        ASSERT_TRUE(SaveSerializer::StoreCachedFile(settings)) << SaveSerializer::LastError();
        // Without this the next reads would be answered from memory and would pass even if the
        // file text were wrong.
        SaveSerializer::ClearCache();
        ASSERT_TRUE(SaveSerializer::CacheFile(settings));
    }
};

}  // namespace

// Saves one value of each supported shape, reopens the file and compares. The defaults passed to
// Load differ from the saved values, so a key that was silently lost cannot look like a success.
TEST_F(SaveSerializerTest, EveryValueKindSurvivesTheFile) {
    // The 250 milliseconds check that the stored time text keeps fractions of a second.
    const UtcTime when = MakeUtc(2026, 3, 1, 12, 30, 5) + Milliseconds(250);
    // Inserted as 3, 1, 2, which is neither rising nor falling, so any sorting on the way through
    // the file changes the order.
    OrderedMap<Colour, int> ordered{{Colour::Blue, 3}, {Colour::Red, 1}, {Colour::Green, 2}};
    std::map<int, std::string> sorted{{7, "seven"}, {-2, "minus two"}};
    Stats stats{12, "Ada", {0.5f, 2.25f}};
    auto record = std::make_shared<Record>();
    // This is 2^53 + 1. Passing through a double would round it to 9007199254740992, so the last
    // digit shows that the number stays an integer all the way.
    record->InternalIdentifier = 9007199254740993;  // beyond a double's exact integers
    auto kinds = RewardKinds();
    auto gold = std::make_shared<GoldReward>();
    gold->Amount = 150;
    gold->Doubled = true;
    auto item = std::make_shared<ItemReward>();
    item->Amount = 1;
    item->Item = DefinitionReference::To(record);

    SaveSerializer::Save("Int", -42, settings);
    SaveSerializer::Save("Bool", true, settings);
    SaveSerializer::Save("Float", 0.1f, settings);
    SaveSerializer::Save("Text", std::string("héllo \"quoted\""), settings);
    SaveSerializer::Save("Time", when, settings);
    SaveSerializer::Save("List", std::vector<int>{3, 1, 2}, settings);
    SaveSerializer::Save("Ordered", ordered, settings);
    SaveSerializer::SaveJson("Sorted", KeyValuePairs::ToJson(sorted), settings);
    SaveSerializer::Save("Record", stats, settings);
    // The third entry is null on purpose: the list must be writable with a gap in it, and the read
    // below expects two rewards back.
    SaveSerializer::SaveJson("Rewards", kinds.WriteList({gold, item, nullptr}), settings);
    SaveSerializer::Save("Reference", DefinitionReference::To(record), settings);
    // A null pointer gives an unset reference, which is saved as a value of its own and is not the
    // same as a missing key.
    SaveSerializer::Save("NoReference", DefinitionReference::To(std::shared_ptr<Record>()), settings);
    StoreAndReopen();

    EXPECT_EQ(SaveSerializer::Load("Int", 0, settings), -42);
    EXPECT_TRUE(SaveSerializer::Load("Bool", false, settings));
    // Compared exactly and not within a tolerance: the decimal text has to give back the same
    // float bits.
    EXPECT_EQ(SaveSerializer::Load("Float", 0.0f, settings), 0.1f);
    EXPECT_EQ(SaveSerializer::Load("Text", std::string(), settings), "héllo \"quoted\"");
    EXPECT_EQ(SaveSerializer::Load("Time", UtcTime{}, settings), when);
    EXPECT_EQ(SaveSerializer::Load("List", std::vector<int>{9}, settings), (std::vector<int>{3, 1, 2}));
    const auto orderedBack = SaveSerializer::Load("Ordered", OrderedMap<Colour, int>{}, settings);
    EXPECT_EQ(orderedBack, ordered);
    // The keys are walked separately so that the order is checked whether or not the map's own
    // equality takes order into account.
    std::vector<Colour> keyOrder;
    for (const auto& [key, value] : orderedBack) keyOrder.push_back(key);
    EXPECT_EQ(keyOrder, (std::vector<Colour>{Colour::Blue, Colour::Red, Colour::Green}));
    using SortedMap = std::map<int, std::string>;
    // The optional is dereferenced without a check because the key was saved above; the same holds
    // for "Rewards" below.
    EXPECT_EQ(KeyValuePairs::FromJson<SortedMap>(*SaveSerializer::LoadJson("Sorted", settings)), sorted);
    EXPECT_EQ(SaveSerializer::Load("Record", Stats{}, settings), stats);

    const auto rewards = kinds.ReadList(*SaveSerializer::LoadJson("Rewards", settings));
    ASSERT_EQ(rewards.size(), 2u);  // the null entry reads back as nothing and is dropped
    auto goldBack = std::dynamic_pointer_cast<GoldReward>(rewards[0]);
    auto itemBack = std::dynamic_pointer_cast<ItemReward>(rewards[1]);
    ASSERT_TRUE(goldBack && itemBack);
    EXPECT_EQ(goldBack->Amount, 150);
    EXPECT_TRUE(goldBack->Doubled);
    EXPECT_EQ(itemBack->Item.Id, 9007199254740993);

    EXPECT_EQ(SaveSerializer::Load("Reference", DefinitionReference{}, settings).Id, 9007199254740993);
    // The fallback of 5 is a set reference. Getting an unset one back proves that the stored empty
    // reference was read and the default was not used.
    EXPECT_FALSE(SaveSerializer::Load("NoReference", DefinitionReference{5}, settings).IsSet());
}

// The dot in the first key does not make a nested object: the key stays one flat member name. The
// time is stored as UTC text with three digits of milliseconds, even when they are zero.
TEST_F(SaveSerializerTest, TheFileIsOneJsonObjectByKey) {
    SaveSerializer::Save("World.Workshop_Level", 3, settings);
    SaveSerializer::Save("Time", MakeUtc(2026, 1, 2, 3, 4, 5), settings);
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(settings));
    const Json onDisk = Json::parse(sandbox.Data().Read("Main.save"));
    EXPECT_EQ(onDisk, (Json{{"World.Workshop_Level", 3}, {"Time", "2026-01-02T03:04:05.000Z"}}));
}

// The cache keeps each key as text between stores; the file must still be the document's compact
// text after every kind of change, and the same bytes when nothing changed.
TEST_F(SaveSerializerTest, EveryStoreWritesTheCompactTextOfTheDocumentAsChanged) {
    // Reads from disk at each call, so every comparison sees the bytes of the latest store.
    const auto fileText = [this] { return sandbox.Data().Read("Main.save"); };
    const auto store = [this] {
        ASSERT_TRUE(SaveSerializer::StoreCachedFile(settings)) << SaveSerializer::LastError();
    };
    SaveSerializer::Save("Gold", 1, settings);
    SaveSerializer::Save("Name", std::string("Ada \"the\" first"), settings);
    SaveSerializer::SaveJson("List", Json::array({1, 2}), settings);
    store();
    const std::string first = fileText();
    // Compared as text and not as parsed JSON, which pins the absence of spaces, the escaping of
    // the quotes and the order in which keys were first saved.
    EXPECT_EQ(first, R"({"Gold":1,"Name":"Ada \"the\" first","List":[1,2]})");

    // Each change made to the cache and to a document of the same members kept beside it.
    Json expected = Json::parse(first);
    // The steps build on each other and must run in this order. An assignment such as
    // expected["Gold"] = 2 yields the assigned element, so one expression updates the comparison
    // document and passes the same value to Save.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the same values again", [&] { SaveSerializer::Save("Gold", 1, settings); }},
        {"a value changed", [&] { SaveSerializer::Save("Gold", expected["Gold"] = 2, settings); }},
        {"changed back", [&] { SaveSerializer::Save("Gold", expected["Gold"] = 1, settings); }},
        {"a kind changed",
         [&] {
             // Turns the array [1,2] into an object whose only member is null, so the new text
             // shares neither kind nor length with the old one.
             SaveSerializer::SaveJson("List", expected["List"] = Json{{"a", nullptr}}, settings);
         }},
        {"a key removed",
         [&] {
             // Once removed, "Name" comes back at the end when it is added again. The final order
             // is therefore Gold, List, Name and not the original Gold, Name, List.
             SaveSerializer::DeleteKey("Name", settings);
             expected.erase("Name");
         }},
        {"a key added", [&] { SaveSerializer::Save("Name", std::string(expected["Name"] = "Bo"), settings); }},
        {"a key that was never there removed", [&] { SaveSerializer::DeleteKey("Nothing", settings); }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        store();
        // dump() without arguments gives compact text, the same form the store has to produce.
        EXPECT_EQ(fileText(), expected.dump()) << change;
    }
    // A literal check at the end, so that the loop cannot pass merely because the cache and the
    // comparison document went wrong in the same way.
    EXPECT_EQ(Json::parse(fileText()), (Json{{"Gold", 1}, {"List", {{"a", nullptr}}}, {"Name", "Bo"}}));
    const std::string before = fileText();
    store();
    EXPECT_EQ(fileText(), before);
}

// A file the game did not write itself (another layout, keys no system writes) is stored compact,
// its other keys kept in their order and value.
TEST_F(SaveSerializerTest, KeysReadFromTheFileAndNeverWrittenAreStoredAsTheyWere) {
    // The loose spacing and line breaks exist only in the input; the expected text below has none,
    // while "Gold" changes in place between its two neighbours.
    sandbox.Data().Write("Main.save",
                         "{\n  \"Old\": { \"kept\" : [1, 2.5, \"x\"] },\n  \"Gold\": 1,\n  \"Last\": null\n}\n");
    ASSERT_TRUE(SaveSerializer::CacheFile(settings));
    SaveSerializer::Save("Gold", 3, settings);
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(settings));
    EXPECT_EQ(sandbox.Data().Read("Main.save"), R"({"Old":{"kept":[1,2.5,"x"]},"Gold":3,"Last":null})");
}

// Once a loaded document is kept as text only, reads parse it again and a store writes it unchanged.
TEST_F(SaveSerializerTest, ADocumentKeptAsTextOnlyReadsAndStoresAsBefore) {
    sandbox.Data().Write("Main.save", "{ \"Old\": { \"kept\" : [1, 2.5, \"x\"] }, \"Gold\": 1 }");
    ASSERT_TRUE(SaveSerializer::CacheFile(settings));
    // Looks the value up before the drop, so that a parsed form has been asked for at least once.
    ASSERT_NE(SaveSerializer::FindJson("Old", settings), nullptr);
    SaveSerializer::DropParsedValues(settings);
    EXPECT_EQ(SaveSerializer::Load("Gold", 0, settings), 1);
    // Looked up again after the drop instead of keeping a pointer from before it.
    const Json* old = SaveSerializer::FindJson("Old", settings);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(*old, (Json{{"kept", {1, 2.5, "x"}}}));
    // Dropped a second time so that the store has to combine a key held as text, "Old", with a key
    // written afterwards, "Gold".
    SaveSerializer::DropParsedValues(settings);
    SaveSerializer::Save("Gold", 3, settings);
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(settings));
    EXPECT_EQ(sandbox.Data().Read("Main.save"), R"({"Old":{"kept":[1,2.5,"x"]},"Gold":3})");
}

// Reads after a write see the written value, whether it was given as a value or as text.
TEST_F(SaveSerializerTest, ReadsSeeTheLastWriteOfAKey) {
    SaveSerializer::Save("Gold", 1, settings);
    // Storing first means the later reads also cover a key that has already been turned into text
    // for the file.
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(settings));
    EXPECT_EQ(SaveSerializer::Load("Gold", 0, settings), 1);
    const Json* found = SaveSerializer::FindJson("Gold", settings);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, Json(1));
    // The callback appends the value's JSON to the string it is given. The new value is an object
    // where a number was, so a stale parsed 1 would show at once in the reads that follow.
    SaveSerializer::SaveText("Gold", settings, [](std::string& text) { text += R"({"Coins":[4,5]})"; });
    EXPECT_EQ(SaveSerializer::LoadJson("Gold", settings), (Json{{"Coins", {4, 5}}}));
    found = SaveSerializer::FindJson("Gold", settings);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, (Json{{"Coins", {4, 5}}}));
    EXPECT_TRUE(SaveSerializer::KeyExists("Gold", settings));

    // Without the cache, the text is checked and written at once.
    SaveFileSettings direct = settings;
    direct.UseCache = false;
    SaveSerializer::SaveText("Silver", direct, [](std::string& text) { text += "[true]"; });
    EXPECT_EQ(SaveSerializer::LoadJson("Silver", direct), Json::array({true}));
    // "[tru" is not complete JSON. With the cache off the text is parsed during the call, so the
    // caller gets the exception here and not at some later store.
    EXPECT_THROW(SaveSerializer::SaveText("Silver", direct, [](std::string& text) { text += "[tru"; }),
                 std::runtime_error);
}

// The callback appends "[1," and then throws. The exception must reach the caller, and the
// half-written value must leave no trace: the stored text has neither the fragment nor a "Roster"
// key.
TEST_F(SaveSerializerTest, ATextWriteThatFailsHalfWayLeavesAWholeDocument) {
    SaveSerializer::Save("Gold", 1, settings);
    EXPECT_THROW(SaveSerializer::SaveText("Roster", settings,
                                          [](std::string& text) {
                                              text += "[1,";
                                              throw std::runtime_error("out of memory");
                                          }),
                 std::runtime_error);
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(settings));
    EXPECT_EQ(sandbox.Data().Read("Main.save"), R"({"Gold":1})");
}

// A stored value that cannot be converted yields the caller's default and a warning naming the
// key, while a key that is simply absent yields the default without a word in the log.
TEST_F(SaveSerializerTest, MissingOrUnreadableValuesGiveTheDefault) {
    struct Case {
        const char* Name;
        Json Stored;
    };
    // The expectations below pick cases by index, so the order matters. 30 February has the right
    // shape but is no real date, and the two map cases show that a map is saved as an array of
    // entries that each need both a key and a value.
    const std::vector<Case> cases = {
        {"text where a number belongs", "twelve"},
        {"time that is not ISO-8601", "yesterday"},
        {"time with a bad date", "2026-02-30T00:00:00Z"},
        {"map that is an object", Json{{"1", 2}}},
        {"map entry without a value", Json::array({Json{{"Key", 1}}})},
    };
    for (const auto& c : cases) SaveSerializer::SaveJson(c.Name, c.Stored, settings);
    // Created after the saves, so the warnings found in it can only come from the loads.
    LogCapture log;
    EXPECT_EQ(SaveSerializer::Load("absent", 7, settings), 7);
    EXPECT_EQ(SaveSerializer::Load(cases[0].Name, 7, settings), 7) << cases[0].Name;
    // One millisecond is used as the default because it differs from a zero time, which a failed
    // parse might otherwise leave behind unnoticed.
    EXPECT_EQ(SaveSerializer::Load(cases[1].Name, UtcTime{Milliseconds{1}}, settings), UtcTime{Milliseconds{1}});
    EXPECT_EQ(SaveSerializer::Load(cases[2].Name, UtcTime{Milliseconds{1}}, settings), UtcTime{Milliseconds{1}});
    const OrderedMap<int, int> fallback{{5, 5}};
    EXPECT_EQ(SaveSerializer::Load(cases[3].Name, fallback, settings), fallback);
    EXPECT_EQ(SaveSerializer::Load(cases[4].Name, fallback, settings), fallback);
    for (const auto& c : cases) EXPECT_TRUE(log.Contains(LogLevel::Warning, c.Name)) << c.Name;
    EXPECT_FALSE(log.Contains("absent"));
}

// The default passed to Load is the record the saved fields are read into. Only "Level" is saved,
// so it becomes 4 while the name and weights keep the default's values.
TEST_F(SaveSerializerTest, RecordsKeepFieldsTheirSaveLacks) {
    SaveSerializer::SaveJson("Record", Json{{"Level", 4}}, settings);
    const Stats loaded = SaveSerializer::Load("Record", Stats{1, "kept", {1.0f}}, settings);
    EXPECT_EQ(loaded, (Stats{4, "kept", {1.0f}}));
}

// Reading is forgiving and writing is strict: a bad saved entry logs an error and returns the
// fallback, but writing an unregistered type throws, since its kind could never be read back.
TEST_F(SaveSerializerTest, UnknownOrMalformedKindsKeepTheDefault) {
    auto kinds = RewardKinds();
    auto fallback = std::make_shared<GoldReward>();
    // Each first element is a part of the expected log message. Together the cases cover an
    // unknown kind, a missing kind, a kind that is not text and a value of the wrong shape.
    const std::vector<std::pair<const char*, Json>> cases = {
        {"unknown saved kind 'ChestReward' (known: GoldReward, ItemReward)",
         Json{{"Kind", "ChestReward"}, {"Value", Json::object()}}},
        {"\"Kind\" text", Json{{"Value", Json::object()}}},
        {"\"Kind\" text", Json{{"Kind", 3}}},
        {"could not be read", Json{{"Kind", "GoldReward"}, {"Value", Json::array()}}},
    };
    for (const auto& [message, saved] : cases) {
        LogCapture log;
        // Compares pointers, so the very object passed as fallback has to come back, not an equal
        // copy.
        EXPECT_EQ(kinds.Read(saved, fallback), fallback) << saved.dump();
        EXPECT_TRUE(log.Contains(LogLevel::Error, message)) << saved.dump();
    }
    EXPECT_THROW(kinds.Write(std::make_shared<UnregisteredReward>()), std::invalid_argument);
    EXPECT_TRUE(kinds.Read(Json{{"Kind", "GoldReward"}}) != nullptr);  // no value: the kind's defaults
}

// A bad field costs only itself. Wrong types keep the default, numbers outside the range are
// clamped to the nearest limit, fractions are cut off, and each of these warns; a missing field
// does not.
TEST_F(SaveSerializerTest, AWrongTypedOrOutOfRangeFieldTakesItsDefaultAndKeepsTheRecord) {
    struct Case {
        const char* Name;
        Json Saved;
        Stats Expected;
        bool Warns;
    };
    const Stats fallback{1, "kept", {1.0f}};
    // The whole number 4294967597 is 2^32 + 301. Keeping only its low 32 bits would give 301, a
    // believable level, so expecting the int maximum separates clamping from wrapping. Likewise
    // 2.75 becomes 2, not 3.
    const std::vector<Case> cases = {
        {"missing fields keep quietly", Json{{"Level", 4}}, {4, "kept", {1.0f}}, false},
        {"a text where a number belongs", Json{{"Level", "four"}, {"Name", "Ada"}}, {1, "Ada", {1.0f}}, true},
        {"null", Json{{"Level", nullptr}, {"Name", "Ada"}}, {1, "Ada", {1.0f}}, true},
        {"a number where a text belongs", Json{{"Level", 3}, {"Name", 12}}, {3, "kept", {1.0f}}, true},
        {"a level of 1e12", Json{{"Level", 1e12}}, {std::numeric_limits<int>::max(), "kept", {1.0f}}, true},
        {"a level below the range", Json{{"Level", -1e12}}, {std::numeric_limits<int>::min(), "kept", {1.0f}}, true},
        {"a whole number above the range",
         Json{{"Level", 4294967597ULL}},
         {std::numeric_limits<int>::max(), "kept", {1.0f}},
         true},
        {"a fraction", Json{{"Level", 2.75}}, {2, "kept", {1.0f}}, true},
        {"a list of the wrong kind", Json{{"Level", 5}, {"Weights", "heavy"}}, {5, "kept", {1.0f}}, true},
    };
    for (const auto& c : cases) {
        // Each round overwrites the same key, and the log capture begins after the save, so the
        // warning check concerns this round's load alone.
        SaveSerializer::SaveJson("Record", c.Saved, settings);
        LogCapture log;
        EXPECT_EQ(SaveSerializer::Load("Record", fallback, settings), c.Expected) << c.Name;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "Saved field"), c.Warns) << c.Name;
    }
    // Plain values saturate the same way.
    SaveSerializer::SaveJson("Gold", 2147483648LL, settings);
    // The saved number is one more than the largest int, 2147483647, the smallest value that has
    // to be clamped.
    EXPECT_EQ(SaveSerializer::Load("Gold", 0, settings), std::numeric_limits<int>::max());
    SaveSerializer::SaveJson("Gold", 1e300, settings);
    EXPECT_EQ(SaveSerializer::Load("Gold", 0, settings), std::numeric_limits<int>::max());
    SaveSerializer::SaveJson("Ratio", 1e300, settings);
    // 1e300 fits a double but lies far above the largest float, about 3.4e38; the result is that
    // largest finite float and not infinity.
    EXPECT_EQ(SaveSerializer::Load("Ratio", 0.5f, settings), std::numeric_limits<float>::max());
}

// Null and -1 both read as the unset id -1. Unlike an int field, which cuts 2.75 down to 2, an id
// of 1.5 is refused, because a rounded id would point at some other definition.
TEST_F(SaveSerializerTest, ADefinitionReferenceIsOnlyANumber) {
    const std::vector<std::pair<Json, std::int64_t>> valid = {{Json(17), 17}, {Json(nullptr), -1}, {Json(-1), -1}};
    for (const auto& [saved, id] : valid) EXPECT_EQ(saved.get<DefinitionReference>().Id, id) << saved.dump();
    for (const Json& bad : {Json("17"), Json(1.5), Json::object()})
        EXPECT_THROW(bad.get<DefinitionReference>(), std::invalid_argument) << bad.dump();
    EXPECT_EQ(Json(DefinitionReference{42}), Json(42));
}

TEST_F(SaveSerializerTest, ReadsAndWritesStayInTheCacheUntilStored) {
    SaveSerializer::Save("Gold", 100, settings);
    EXPECT_TRUE(SaveSerializer::IsCached(settings));
    // The save above has touched memory only; the file appears with the first StoreCachedFile.
    EXPECT_FALSE(SaveSerializer::FileExists(settings));
    EXPECT_EQ(SaveSerializer::Load("Gold", 0, settings), 100);
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(settings));
    SaveSerializer::Save("Gold", 200, settings);
    SaveSerializer::DeleteKey("Gold", settings);
    EXPECT_FALSE(SaveSerializer::KeyExists("Gold", settings));
    // Throws away both the change to 200 and the deletion, neither of which was stored, so the
    // next Load returns the 100 from disk.
    SaveSerializer::ClearCache();
    EXPECT_EQ(SaveSerializer::Load("Gold", 0, settings), 100);  // the file still has the stored value
}

TEST_F(SaveSerializerTest, UncachedSettingsWriteTheFileAtOnce) {
    SaveFileSettings direct = settings;
    direct.UseCache = false;
    SaveSerializer::Save("A", 1, direct);
    // Each uncached save rewrites the whole file, so this one has to carry over the "A" written
    // before it.
    SaveSerializer::Save("B", 2, direct);
    EXPECT_EQ(Json::parse(sandbox.Data().Read("Main.save")), (Json{{"A", 1}, {"B", 2}}));
    SaveSerializer::DeleteKey("A", direct);
    EXPECT_EQ(Json::parse(sandbox.Data().Read("Main.save")), (Json{{"B", 2}}));
    EXPECT_FALSE(SaveSerializer::IsCached(direct));
}

TEST_F(SaveSerializerTest, ADamagedFileIsReportedAndLeftInPlace) {
    // Covers an object cut short, an empty file, two valid JSON texts that are not objects, and
    // bytes that are not UTF-8. The explicit length of 4 takes in both raw bytes and the braces.
    const std::vector<std::string> damaged = {"{\"Gold\": 1", "", "[1, 2]", "\"text\"", std::string("\xff\xfe{}", 4)};
    for (const auto& text : damaged) {
        sandbox.Data().Write("Main.save", text);
        SaveSerializer::ClearCache();
        LogCapture log;
        EXPECT_FALSE(SaveSerializer::CacheFile(settings)) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not be read")) << text;
        EXPECT_FALSE(SaveSerializer::IsCached(settings));
        EXPECT_FALSE(SaveSerializer::LoadJson("Gold", settings).has_value());
        // Neither the failed caching nor the failed read may change the file, so its contents can
        // still be examined or moved aside.
        EXPECT_EQ(sandbox.Data().Read("Main.save"), text);
    }
}

// A missing file counts as a fresh start and not as damage: caching succeeds with an empty
// document, and nothing is created on disk until a store.
TEST_F(SaveSerializerTest, CachingAMissingFileStartsAnEmptyDocument) {
    EXPECT_TRUE(SaveSerializer::CacheFile(settings));
    EXPECT_TRUE(SaveSerializer::IsCached(settings));
    EXPECT_FALSE(SaveSerializer::KeyExists("Gold", settings));
    EXPECT_FALSE(SaveSerializer::FileExists(settings));
}

TEST_F(SaveSerializerTest, ADamagedFileIsMovedAsideUnderATimeStampedName) {
    // A fixed clock makes the file names predictable and puts both moves in the same second.
    ManualClock clock(MakeUtc(2026, 12, 26, 4, 5, 6));
    clock.Install();
    sandbox.Data().Write("Main.save", "{broken");
    const auto first = SaveSerializer::MoveAside(settings);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, sandbox.Data().File("Main.save.20261226T040506Z.damaged"));
    sandbox.Data().Write("Main.save", "{broken again");
    const auto second = SaveSerializer::MoveAside(settings);
    ASSERT_TRUE(second.has_value());
    // The first name is taken, so "-1" is added after the time. The check below confirms that the
    // earlier damaged file was not overwritten.
    EXPECT_EQ(*second, sandbox.Data().File("Main.save.20261226T040506Z-1.damaged"));
    EXPECT_EQ(sandbox.Data().Read("Main.save.20261226T040506Z.damaged"), "{broken");
    EXPECT_FALSE(SaveSerializer::FileExists(settings));
    // With no file left at the save path there is nothing to move, which is reported as an empty
    // result.
    EXPECT_FALSE(SaveSerializer::MoveAside(settings).has_value());
}

// The backup always trails by one good version: storing 2 leaves 1 in the backup, and replacing a
// damaged file leaves the backup untouched.
TEST_F(SaveSerializerTest, EachReplaceBacksUpThePreviousGoodFile) {
    SaveFileSettings backedUp = settings;
    backedUp.BackupPath = "Main.bak";
    SaveSerializer::Save("Gold", 1, backedUp);
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(backedUp));
    EXPECT_FALSE(sandbox.Data().Exists("Main.bak"));  // nothing before the first save
    SaveSerializer::Save("Gold", 2, backedUp);
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(backedUp));
    EXPECT_EQ(Json::parse(sandbox.Data().Read("Main.bak")), (Json{{"Gold", 1}}));

    // A damaged file is never copied over the good backup.
    sandbox.Data().Write("Main.save", "{damaged");
    ASSERT_TRUE(SaveSerializer::SaveRawBytes({'{', '}'}, backedUp));
    EXPECT_EQ(Json::parse(sandbox.Data().Read("Main.bak")), (Json{{"Gold", 1}}));
}

// The cached 1 was never stored and is discarded with the cache. If it stayed, the Load below
// would return it, and a later store would overwrite the raw bytes.
TEST_F(SaveSerializerTest, RawBytesReplaceTheFileAndDropItsCache) {
    SaveSerializer::Save("Gold", 1, settings);
    const std::string text = R"({"Gold":5})";
    ASSERT_TRUE(SaveSerializer::SaveRawBytes(std::vector<std::uint8_t>(text.begin(), text.end()), settings));
    EXPECT_FALSE(SaveSerializer::IsCached(settings));
    EXPECT_EQ(SaveSerializer::Load("Gold", 0, settings), 5);
    const auto bytes = SaveSerializer::LoadRawBytes(settings);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), text);
}

TEST_F(SaveSerializerTest, ExistsDeleteAndLastWriteTime) {
    EXPECT_FALSE(SaveSerializer::FileExists(settings));
    EXPECT_FALSE(SaveSerializer::LastWriteTime(settings).has_value());
    EXPECT_FALSE(SaveSerializer::LoadRawBytes(settings).has_value());
    ManualClock clock(MakeUtc(2025, 2, 3, 4, 5, 6) + Milliseconds(789));
    clock.Install();
    SaveSerializer::Save("Gold", 1, settings);
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(settings));
    EXPECT_TRUE(SaveSerializer::FileExists(settings));
    // The time comes from the installed clock to the millisecond, which is what lets a test set in
    // 2025 compare it exactly.
    EXPECT_EQ(SaveSerializer::LastWriteTime(settings), MakeUtc(2025, 2, 3, 4, 5, 6) + Milliseconds(789));
    clock.Advance(std::chrono::hours(30));
    ASSERT_TRUE(SaveSerializer::SaveRawBytes({'{', '}'}, settings));
    // Thirty hours after 3 February 04:05:06 is 4 February 10:05:06, with the milliseconds
    // unchanged.
    EXPECT_EQ(SaveSerializer::LastWriteTime(settings), MakeUtc(2025, 2, 4, 10, 5, 6) + Milliseconds(789));
    EXPECT_TRUE(SaveSerializer::DeleteFile(settings));
    EXPECT_FALSE(SaveSerializer::FileExists(settings));
    EXPECT_FALSE(SaveSerializer::IsCached(settings));
    // Deleting also dropped the cached document. A store now returns false instead of bringing the
    // file back from memory.
    EXPECT_FALSE(SaveSerializer::StoreCachedFile(settings));  // nothing cached, nothing written
    EXPECT_FALSE(SaveSerializer::FileExists(settings));
}

TEST_F(SaveSerializerTest, RelativePathsLiveInTheDataFolderAndAbsoluteOnesStay) {
    EXPECT_EQ(settings.FullPath(), sandbox.Data().File("Main.save"));
    SaveFileSettings absolute = settings;
    // File() only joins strings, so the "elsewhere" folder does not exist yet; the store has to
    // create it.
    absolute.Path = sandbox.Data().File("elsewhere/file.save");
    EXPECT_EQ(absolute.FullPath(), sandbox.Data().File("elsewhere/file.save"));
    SaveSerializer::Save("A", 1, absolute);
    EXPECT_TRUE(SaveSerializer::StoreCachedFile(absolute));
    EXPECT_TRUE(sandbox.Data().Exists("elsewhere/file.save"));
}

namespace {

// Counts the calls a replace makes on the real files.
class CountingFileLayer : public PosixFileLayer {
public:
    // Each override adds to its counter and then forwards to the real layer, so the files on disk
    // change as usual while the calls are counted.
    int Reads = 0, Syncs = 0, FolderSyncs = 0, Links = 0;
    std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path) override {
        ++Reads;
        return PosixFileLayer::ReadAll(path);
    }
    bool Sync(Handle handle) override {
        ++Syncs;
        return PosixFileLayer::Sync(handle);
    }
    bool SyncFolder(const std::string& folder) override {
        ++FolderSyncs;
        return PosixFileLayer::SyncFolder(folder);
    }
    bool Link(const std::string& from, const std::string& to) override {
        ++Links;
        return PosixFileLayer::Link(from, to);
    }
};

// The limits are checked while caching, and each refusal has its own reason in the log. All three
// kinds of damage can then be moved aside, a folder included, which frees the path for a new save.
TEST_F(SaveSerializerTest, AFolderAnOversizedFileOrDeepNestingAtTheSavePathIsDamaged) {
    struct Case {
        const char* Name;
        std::function<void()> Make;
        const char* Reason;
    };
    const std::string path = sandbox.Data().File("Main.save");
    const std::vector<Case> cases = {
        {"a folder", [&] { std::filesystem::create_directories(path); }, "not a regular file"},
        {"a file above the limit",
         [&] {
             sandbox.Data().Write("Main.save", "{}");
             // Grows a valid "{}" with zero bytes to exactly one byte past the limit, so size is
             // the ground for refusal that the log must name.
             std::filesystem::resize_file(path, SaveSerializer::MAX_FILE_BYTES + 1);
         },
         "larger than"},
        {"nesting past the limit",
         [&] {
             sandbox.Data().Write("Main.save", "{\"k\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
         },
         "nested deeper"},
    };
    for (const auto& c : cases) {
        c.Make();
        SaveSerializer::ClearCache();
        LogCapture log;
        EXPECT_FALSE(SaveSerializer::CacheFile(settings)) << c.Name;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.Reason)) << c.Name;
        const auto aside = SaveSerializer::MoveAside(settings);
        ASSERT_TRUE(aside.has_value()) << c.Name;
        EXPECT_FALSE(std::filesystem::exists(path)) << c.Name;
        // The moved item may be a folder, hence the recursive removal. It also clears the name, so
        // the cases do not affect one another.
        std::filesystem::remove_all(*aside);
    }
}

TEST_F(SaveSerializerTest, TheBackupIsTheGoodPreviousFileKeptInTheSameSyncedReplace) {
    SaveFileSettings backedUp = settings;
    backedUp.BackupPath = "Main.bak";
    SaveSerializer::Save("Gold", 1, backedUp);
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(backedUp));
    auto counting = std::make_shared<CountingFileLayer>();
    // Installed only after the first store, so the counters describe the second replace alone.
    FileLayer::Set(counting);
    SaveSerializer::Save("Gold", 2, backedUp);
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(backedUp));
    // No re-read of the previous file, one synced file and one synced folder: a bare atomic write.
    EXPECT_EQ(counting->Reads, 0);
    EXPECT_EQ(counting->Syncs, 1);
    EXPECT_EQ(counting->FolderSyncs, 1);
    EXPECT_EQ(counting->Links, 1);
    EXPECT_EQ(Json::parse(sandbox.Data().Read("Main.bak")), (Json{{"Gold", 1}}));
    EXPECT_EQ(Json::parse(sandbox.Data().Read("Main.save")), (Json{{"Gold", 2}}));
    EXPECT_FALSE(sandbox.Data().Exists("Main.bak.tmp"));

    // Changed behind the serializer's back, the previous file is checked before it becomes the backup.
    sandbox.Data().Write("Main.save", "{\"Gold\": 7}");
    SaveSerializer::Save("Gold", 3, backedUp);
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(backedUp));
    // The cache held 2 from the earlier store, but the file on disk said 7. The backup takes what
    // was really on disk, and the new file holds 3.
    EXPECT_EQ(Json::parse(sandbox.Data().Read("Main.bak")), (Json{{"Gold", 7}}));
    // The layer is set through a static call and does not belong to the fixture, so the default is
    // put back here.
    FileLayer::Reset();
}

TEST_F(SaveSerializerTest, WithoutLinksThePreviousFileIsMovedToTheBackup) {
    class NoLinks : public PosixFileLayer {
    public:
        // Refuses every link without touching the disk, which leaves moving the previous file as
        // the way to keep it.
        bool Link(const std::string&, const std::string&) override { return false; }
    };
    SaveFileSettings backedUp = settings;
    backedUp.BackupPath = "Main.bak";
    SaveSerializer::Save("Gold", 1, backedUp);
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(backedUp));
    // Swapped in after the first store, since only the second one has a previous file to back up.
    FileLayer::Set(std::make_shared<NoLinks>());
    SaveSerializer::Save("Gold", 2, backedUp);
    ASSERT_TRUE(SaveSerializer::StoreCachedFile(backedUp));
    EXPECT_EQ(Json::parse(sandbox.Data().Read("Main.bak")), (Json{{"Gold", 1}}));
    EXPECT_EQ(Json::parse(sandbox.Data().Read("Main.save")), (Json{{"Gold", 2}}));
    FileLayer::Reset();
}

}  // namespace
