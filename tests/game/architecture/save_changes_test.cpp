/*
 * Changes live creatures and stations, saves, and reads the file back to see that the change
 * arrived. The fixture seeds two creatures and two stations as JSON, loads them into the systems
 * and saves once, so later saves meet an existing file. One test makes a chain of changes and
 * saves after every step; the other checks that undoing changes brings back identical bytes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/creatures/creature_manager.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/trait_definition.h"
#include "game/support/systems_fixture.h"
#include "game/vocabulary/i_persistent.h"
#include "game/world/world_manager.h"

namespace {

using Platform::Json;

// These are the top-level keys of the save file. SetUp seeds the data under them and the checks
// look them up again, so both sides must use the same text.
constexpr const char* CREATURES = "Creatures.CreatureManager_OwnedCreatures";
constexpr const char* STATIONS = "World.WorldManager_OwnedStructures";

// The save keeps the text of every station and creature between saves and writes again only
// those that changed: each way a saved field changes must still reach the file.
class SaveChangesTest : public TestSupport::SystemsFixture {
protected:
    void SetUp() override {
        SystemsFixture::SetUp();
        // The numbers given here are how the seeded JSON refers to definitions: 11 is the species
        // of both creatures and 41 the kind of both stations. They must be registered before the
        // records are loaded.
        Add<Definitions::CreatureDefinition>(11, "Kitten");
        _otherSpecies = Add<Definitions::CreatureDefinition>(12, "Puppy");
        _hat = Add<Definitions::EquipmentDefinition>(21, "Hat");
        _coat = Add<Definitions::EquipmentDefinition>(22, "Coat");
        // The coat sits on the Body slot, which the file writes as Slot 1, so it can be told from
        // the hat in Slot 0.
        _coat->EquipSlot = Definitions::EquipSlotType::Body;
        Add<Definitions::StationDefinition>(41, "EtherStation");
        _otherStation = Add<Definitions::StationDefinition>(42, "DustStation");
        _quick = Add<Definitions::TraitDefinition>(61, "Quick");
        _strong = Add<Definitions::TraitDefinition>(62, "Strong");
        Start();
        // The first creature starts at level 2 with a trait and a hat, the second at level 1 with
        // neither. The tests address them by position, 0 and 1, and build on these values.
        Platform::SaveSerializer::SaveJson(
            CREATURES,
            Json::parse(
                R"([{"CustomName":"Ada","Guid":"g1","Definition":11,"OwnedTraits":[61],"CurrentLevel":2,"Equipment":[{"Slot":0,"Item":21}]},
                            {"CustomName":"Bo","Guid":"g2","Definition":11,"OwnedTraits":[],"CurrentLevel":1,"Equipment":[]}])"),
            Settings());
        // The stations stand at x 0 and x 1 with levels 3 and 1, and the first is staffed by
        // creature g1.
        Platform::SaveSerializer::SaveJson(
            STATIONS,
            Json::parse(
                R"([{"Key":{"x":0,"y":0,"z":0},"Value":{"TargetDefinition":41,"CurrentCreatureGuid":"g1","CurrentLevel":3}},
                            {"Key":{"x":1,"y":0,"z":0},"Value":{"TargetDefinition":41,"CurrentCreatureGuid":"","CurrentLevel":1}}])"),
            Settings());
        // Read from the cache before any file exists, so the save system's first save is allowed.
        for (auto* persistent : Architecture::Engine::Interface()->GetSystemsOfType<Architecture::IPersistent>())
            persistent->Load(Settings());
        // Writes the starting file, so that the tests compare against records which have been
        // saved before.
        SaveAll();
    }

    // Gives an empty string when there is no saved data. File needs a real save, since empty text
    // is not valid JSON.
    std::string FileText() const {
        const auto bytes = Platform::SaveSerializer::LoadRawBytes(Settings());
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    Json File() const { return Json::parse(FileText()); }

    // The index is the position in the roster, which is also the position in the saved array, so
    // Creature(1) matches entry 1 of the file. An index past the end makes at throw.
    Creatures::Creature& Creature(std::size_t index) {
        return *System<Creatures::CreatureManager>().AllCreatures().at(index);
    }
    // The result is dereferenced at once, so a station must be standing at that position.
    World::Station& Station(int x) { return *System<World::WorldManager>().GetStructureAtPosition({x, 0, 0}); }

    // The roster as written from nothing, record by record.
    Json FreshRoster() {
        // Converts the live creatures anew and so does not depend on any text kept from an earlier
        // save.
        Json roster = Json::array();
        for (const auto& creature : System<Creatures::CreatureManager>().AllCreatures()) roster.push_back(*creature);
        return roster;
    }

    std::shared_ptr<Definitions::CreatureDefinition> _otherSpecies;
    std::shared_ptr<Definitions::EquipmentDefinition> _hat, _coat;
    std::shared_ptr<Definitions::StationDefinition> _otherStation;
    std::shared_ptr<Definitions::TraitDefinition> _quick, _strong;
};

// The cases share one world and build on each other, so their order matters. Trait 62 is added to
// 61 before 61 is removed, leaving 62 alone; the creature g3 is added, then the one before it
// removed; the station levelled to 4 is later looked for under its new position.
TEST_F(SaveChangesTest, EveryChangeOfAStationOrCreatureReachesTheFile) {
    struct Case {
        const char* Change;
        std::function<void()> Apply;
        std::function<bool(const Json&)> Written;
    };
    const std::vector<Case> cases = {
        {"creature renamed", [&] { Creature(1).CustomName = "A name longer than a short text buffer"; },
         [](const Json& f) { return f[CREATURES][1]["CustomName"] == "A name longer than a short text buffer"; }},
        {"creature levelled", [&] { Creature(0).UpgradeCreature(); },
         [](const Json& f) { return f[CREATURES][0]["CurrentLevel"] == 3; }},
        {"creature's species", [&] { Creature(1).Definition = _otherSpecies; },
         [](const Json& f) { return f[CREATURES][1]["Definition"] == 12; }},
        {"trait added", [&] { Creature(0).AddTrait(_strong); },
         [](const Json& f) {
             // The new trait goes after the existing one, so the order in the array is part of the
             // check.
             return f[CREATURES][0]["OwnedTraits"] == Json::array({61, 62});
         }},
        {"trait removed", [&] { Creature(0).RemoveTrait(_quick); },
         [](const Json& f) { return f[CREATURES][0]["OwnedTraits"] == Json::array({62}); }},
        {"equipment worn", [&] { Creature(1).SetEquipment(_coat); },
         [](const Json& f) { return f[CREATURES][1]["Equipment"] == Json::parse(R"([{"Slot":1,"Item":22}])"); }},
        {"equipment taken off", [&] { Creature(0).Equipment.Clear(); },
         [](const Json& f) { return f[CREATURES][0]["Equipment"] == Json::array(); }},
        {"creature guid", [&] { Creature(1).Guid = "g9"; },
         [](const Json& f) { return f[CREATURES][1]["Guid"] == "g9"; }},
        {"creature added",
         [&] {
             auto creature = std::make_shared<Creatures::Creature>();
             creature->Guid = "g3";
             creature->Definition = _otherSpecies;
             System<Creatures::CreatureManager>().AddCreature(creature);
         },
         [](const Json& f) { return f[CREATURES].size() == 3 && f[CREATURES][2]["Guid"] == "g3"; }},
        {"creature removed in the middle",
         [&] {
             auto& manager = System<Creatures::CreatureManager>();
             // Removing entry 1 moves g3 from index 2 to index 1. Text kept by position and not
             // renewed would show the removed creature here.
             manager.RemoveCreature(manager.AllCreatures().at(1));
         },
         [](const Json& f) { return f[CREATURES].size() == 2 && f[CREATURES][1]["Guid"] == "g3"; }},
        {"station levelled", [&] { Station(0).CurrentLevel = 4; },
         [](const Json& f) { return f[STATIONS][0]["Value"]["CurrentLevel"] == 4; }},
        {"station staffed", [&] { Station(1).CurrentCreatureGuid = "g3"; },
         [](const Json& f) { return f[STATIONS][1]["Value"]["CurrentCreatureGuid"] == "g3"; }},
        {"station's definition", [&] { Station(1).TargetDefinition = _otherStation; },
         [](const Json& f) { return f[STATIONS][1]["Value"]["TargetDefinition"] == 42; }},
        {"station moved",
         [&] {
             // A failed ASSERT leaves just this lambda, so the save and the checks for the case
             // still run and report their own result.
             ASSERT_TRUE(System<World::WorldManager>().TryMoveStation({0, 0, 0}, {2, 0, 0}));
         },
         [](const Json& f) {
             // Looks the station up by its key, so the test does not depend on where a moved
             // station lands in the array. Level 4 shows that it is the same station and not a new
             // one.
             for (const auto& entry : f[STATIONS])
                 if (entry["Key"] == Json{{"x", 2}, {"y", 0}, {"z", 0}}) return entry["Value"]["CurrentLevel"] == 4;
             return false;
         }},
    };
    for (const auto& [change, apply, written] : cases) {
        apply();
        // Saving after every case shows that this one change was enough to get its record
        // rewritten.
        SaveAll();
        const Json file = File();
        EXPECT_TRUE(written(file)) << change << ": " << file[CREATURES].dump() << " " << file[STATIONS].dump();
        // Compares the whole roster and not just the altered field, which also catches a
        // neighbouring creature written with outdated text.
        EXPECT_EQ(file[CREATURES], FreshRoster()) << change;
    }
}

// A change undone before the next save leaves the file as it was, byte for byte; a save with no
// change writes the same bytes.
TEST_F(SaveChangesTest, AChangeUndoneWritesTheSameBytesAgain) {
    const std::string before = FileText();
    SaveAll();
    EXPECT_EQ(FileText(), before);
    // One record under each key is changed, so both the creatures and the stations have to be
    // rewritten and later restored.
    Creature(0).CurrentLevel = 7;
    Station(1).CurrentLevel = 5;
    SaveAll();
    // Without this check the final comparison would also pass if the changes had never reached the
    // file.
    EXPECT_NE(FileText(), before);
    // 2 and 1 are the levels seeded in SetUp, so the world is back in the state that produced the
    // first text.
    Creature(0).CurrentLevel = 2;
    Station(1).CurrentLevel = 1;
    SaveAll();
    EXPECT_EQ(FileText(), before);
}

}  // namespace
