/*
 * Checks the floor kept by the world manager: which cells are valid, what may be placed, moved or
 * removed, which signals go out and what a load brings back. Stations, rugs and structure
 * decorations form separate layers, so one cell can hold a rug and a station together. Tests place
 * things through the Add methods, or through TryBuild, which has stricter rules and charges the
 * wallet, then read back cells, counts and a signal log. The log records from its construction on,
 * so it is created after any setup it should leave out.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/architecture/signals/decoration_signals.h"
#include "game/architecture/signals/grid_signals.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/support/floor_fixture.h"

namespace {

namespace Signals = Architecture::Signals;
using Signals::SignalRegistry;
using World::GridCell;

// Every grid-slot signal as one line of text, in the order they came.
class GridSignalLog {
public:
    // The listeners capture this, so a log must stay where it was constructed; the tests use it as
    // a local and neither copy nor move it.
    GridSignalLog() {
        _subscriptions.push_back(SignalRegistry::Get<Signals::OnGridSlotStationChanged>().AddListener(
            [this](const GridCell& c, const std::shared_ptr<World::Station>& s) {
                // A station without a definition prints as none, just like a null station, so the
                // handler does not follow a null definition.
                Lines.push_back("station " + c.ToString() + " " +
                                (s && s->TargetDefinition ? s->TargetDefinition->AssetName : "none"));
            }));
        // Rugs are announced through this signal too when they are placed: the replay test expects
        // BlueRug in a decoration line. Moves and removals of rugs have signals of their own.
        _subscriptions.push_back(SignalRegistry::Get<Signals::OnGridSlotDecorationChanged>().AddListener(
            [this](const GridCell& c, const std::shared_ptr<Definitions::StructureDefinition>& d) {
                Lines.push_back("decoration " + c.ToString() + " " + (d ? d->AssetName : "none"));
            }));
        AddMove<Signals::OnGridSlotStationMoved>("station moved");
        AddMove<Signals::OnGridSlotDecorationMoved>("decoration moved");
        AddMove<Signals::OnGridSlotRugMoved>("rug moved");
        _subscriptions.push_back(SignalRegistry::Get<Signals::OnGridSlotRugRemoved>().AddListener(
            [this](const GridCell& c) { Lines.push_back("rug removed " + c.ToString()); }));
        _subscriptions.push_back(SignalRegistry::Get<Signals::OnGridSlotDecorationRemoved>().AddListener(
            [this](const GridCell& c) { Lines.push_back("decoration removed " + c.ToString()); }));
    }
    std::vector<std::string> Lines;

private:
    // Serves the signals that carry two cells, from and to. The name is captured by copy because
    // the parameter is gone by the time a signal arrives.
    template <class S>
    void AddMove(std::string name) {
        _subscriptions.push_back(
            SignalRegistry::Get<S>().AddListener([this, name](const GridCell& a, const GridCell& b) {
                Lines.push_back(name + " " + a.ToString() + " " + b.ToString());
            }));
    }
    // Held for the life of the log. Declared after Lines, the subscriptions are destroyed before
    // the text their listeners write to.
    std::vector<Signals::Subscription> _subscriptions;
};

class WorldManagerTest : public TestSupport::FloorFixture {
protected:
    // The grid goes last because laying it announces what already stands on the floor, which is
    // nothing in a new game.
    void StartWithGrid() {
        Start();
        // A new game: no file, so every system takes its defaults (the starting wallet among them).
        LoadAll();
        // x in [-1, 2), y in [-1, 1), z in [0, 1): six cells.
        World().InitialiseBuildableArea(Platform::TileGrid({{-1, -1, 0}, {2, 1, 1}}, {4, 2}));
    }
};

// Lower bounds belong to the grid and upper bounds do not: with x from -1 to 2, x = 1 is valid and
// x = 2 is not. The same holds for y = 1 and z = 1, which are both outside.
TEST_F(WorldManagerTest, TileValidityIsHalfOpen) {
    StartWithGrid();
    struct Case {
        GridCell Cell;
        bool Valid;
    };
    const Case cases[] = {{{-1, -1, 0}, true}, {{1, 0, 0}, true},  {{2, 0, 0}, false},
                          {{0, 1, 0}, false},  {{0, 0, 1}, false}, {{-2, 0, 0}, false}};
    for (const auto& c : cases) EXPECT_EQ(World().IsTileValid(c.Cell), c.Valid) << c.Cell.ToString();
}

TEST_F(WorldManagerTest, GridToWorldShiftsOnlyYByHalfACell) {
    StartWithGrid();
    // Cells are 4 wide and 2 high, so half a cell in y is 1. That 1 is part of the expected y of
    // 2, and x gets no such shift.
    EXPECT_EQ(World().GridToWorld({1, 0, 0}), Platform::Vector3(2, 2, 0));
    // WorldToGrid has to undo the shift, also for a negative y, or a position would read back as
    // another cell.
    EXPECT_EQ(World().WorldToGrid(World().GridToWorld({1, -1, 0})), (GridCell{1, -1, 0}));
}

TEST_F(WorldManagerTest, MovesSwapWithinTheLayerAndSignalOnlyWhenSomethingMoved) {
    // AtFrom and AtTo name the station expected on the two cells after the call: A, B, or empty
    // for none.
    struct Case {
        const char* Name;
        GridCell From, To;
        bool Result;
        std::string AtFrom, AtTo;
        std::vector<std::string> Signals;
    };
    const GridCell a{0, 0, 0}, b{1, 0, 0}, free{-1, -1, 0};
    // A swap sends one signal with both cells, not one per station. A move from a free cell fails
    // and leaves the target's station in place, while a move onto the same cell succeeds and is
    // signalled.
    const Case cases[] = {
        {"into a free cell", a, free, true, "", "A", {"station moved (0, 0, 0) (-1, -1, 0)"}},
        {"into an occupied cell", a, b, true, "B", "A", {"station moved (0, 0, 0) (1, 0, 0)"}},
        {"from a free cell", free, a, false, "", "A", {}},
        {"onto itself", a, a, true, "A", "A", {"station moved (0, 0, 0) (0, 0, 0)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // GoogleTest runs SetUp once per test, so the loop tears down and sets up by hand to give
        // each case a new floor. The framework's own TearDown then ends the last one.
        TearDown();
        SetUp();
        StartWithGrid();
        auto stationA = World().AddStructure(a, _stationDefinition);
        auto stationB = World().AddStructure(b, _stationDefinition);
        // Different levels and one creature let the checks below show that whole stations trade
        // places with their progress, and are not built anew at the target.
        stationA->CurrentLevel = 7;
        stationA->AssignCreature(OwnedCreature({}));
        stationB->CurrentLevel = 2;
        // Compares by pointer, so a copy of a station would show as ? and fail.
        auto name = [&](const GridCell& cell) -> std::string {
            auto s = World().GetStructureAtPosition(cell);
            return s == stationA ? "A" : s == stationB ? "B" : s ? "?" : "";
        };
        // Created after the builds, whose own signals would otherwise be among the lines.
        GridSignalLog log;
        EXPECT_EQ(World().TryMoveStation(c.From, c.To), c.Result);
        EXPECT_EQ(name(c.From), c.AtFrom);
        EXPECT_EQ(name(c.To), c.AtTo);
        EXPECT_EQ(log.Lines, c.Signals);
        EXPECT_EQ(World().StructureCount(), 2);
        EXPECT_EQ(World().OwnedStations().size(), 2u);
        EXPECT_EQ(stationA->CurrentLevel, 7);
        EXPECT_TRUE(stationA->HasCreature());
        EXPECT_EQ(stationB->CurrentLevel, 2);
    }
}

TEST_F(WorldManagerTest, ACellLeftByAMoveIsOfferedAgainAndTakesANewBuild) {
    StartWithGrid();
    World().AddStructure({-1, -1, 0}, _stationDefinition);
    // The scan starts at (-1, -1), which is taken, so the next x is offered. After the move (-1,
    // -1) has to be offered again, which fails if the move leaves its old entry behind.
    EXPECT_EQ(World().FirstFreeStructureSlot(), (GridCell{0, -1, 0}));
    ASSERT_TRUE(World().TryMoveStation({-1, -1, 0}, {1, 0, 0}));
    EXPECT_EQ(World().FirstFreeStructureSlot(), (GridCell{-1, -1, 0}));

    World().AddRug({0, 0, 0}, _rug);
    ASSERT_TRUE(World().TryMoveRug({0, 0, 0}, {1, 0, 0}));
    // Succeeds only if the move really freed the cell in the rug layer. The save then holds two
    // rugs, at (1, 0, 0) and (0, 0, 0); a moved rug that was lost or stored twice would change
    // that count.
    EXPECT_TRUE(World().AddRug({0, 0, 0}, _rug));
    SaveAll();
    const auto stored = Stored("World.WorldManager", "OwnedRugDecorations");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->size(), 2u);
}

TEST_F(WorldManagerTest, FreeCellSearchesScanXFastestAndTestOnlyTheirLayer) {
    StartWithGrid();
    World().AddRug({-1, -1, 0}, _rug);
    World().AddDecorationStructure({0, -1, 0}, _plant);
    // The rug on (-1, -1) does not block a structure or a structure decoration there, and the
    // plant on (0, -1) does not block a rug.
    EXPECT_EQ(World().FirstFreeStructureSlot(), (GridCell{-1, -1, 0}));
    EXPECT_EQ(World().FirstFreeRugSlot(), (GridCell{0, -1, 0}));
    EXPECT_EQ(World().FirstFreeStructureDecorationSlot(), (GridCell{-1, -1, 0}));
    // AddStructure tests just the station layer: (0, -1) takes a station although the plant stands
    // there. TryBuild refuses a station on a structure decoration.
    for (int y = -1; y < 1; ++y)
        for (int x = -1; x < 2; ++x) World().AddStructure({x, y, 0}, _stationDefinition);
    EXPECT_FALSE(World().FirstFreeStructureSlot().has_value());
    EXPECT_FALSE(World().GetRandomFreeSlot().has_value()) << "rugs and decorations do not occupy a cell for it";
    EXPECT_FALSE(World().GetRandomFreeSlotPosition().has_value());
}

TEST_F(WorldManagerTest, RandomFreeCellIsDrawnFromTheFreeCellsInScanOrder) {
    StartWithGrid();
    World().AddStructure({-1, -1, 0}, _stationDefinition);
    World().AddStructure({1, -1, 0}, _stationDefinition);
    // Free cells in order: (0,-1), (-1,0), (0,0), (1,0).
    Platform::Random::Script({2});
    EXPECT_EQ(World().GetRandomFreeSlot(), (GridCell{0, 0, 0}));
    EXPECT_EQ(Platform::Random::ScriptedRanges().back(), (std::pair<int, int>{0, 4}));
}

// A change to the floor or the grid must show in the next draw. A list of free cells left over
// from before the change would give a wrong count or a wrong first cell.
TEST_F(WorldManagerTest, TheFreeCellsOfTheRandomDrawFollowBuildsMovesLoadsAndANewGrid) {
    StartWithGrid();
    World().AddStructure({-1, -1, 0}, _stationDefinition);
    // Saved with one station, so the later load undoes both the second build and the move and
    // brings the free count back to 5.
    SaveAll();
    // Index 0 returns the first free cell, and the upper end of the requested range tells how many
    // cells were free.
    auto drawFirstOfFree = [&](int expectedCount) {
        Platform::Random::Script({0});
        const auto cell = World().GetRandomFreeSlot();
        EXPECT_EQ(Platform::Random::ScriptedRanges().back(), (std::pair<int, int>{0, expectedCount}));
        return cell;
    };
    // Cells in scan order: (-1,-1) (0,-1) (1,-1) (-1,0) (0,0) (1,0).
    EXPECT_EQ(drawFirstOfFree(5), (GridCell{0, -1, 0}));
    World().AddStructure({0, -1, 0}, _stationDefinition);
    EXPECT_EQ(drawFirstOfFree(4), (GridCell{1, -1, 0})) << "built";
    // A move frees one cell and fills another, so the count stays at 4 and the difference shows in
    // which cell comes first.
    ASSERT_TRUE(World().TryMoveStation({-1, -1, 0}, {1, -1, 0}));
    EXPECT_EQ(drawFirstOfFree(4), (GridCell{-1, -1, 0})) << "moved";
    LoadAll();
    EXPECT_EQ(drawFirstOfFree(5), (GridCell{0, -1, 0})) << "loaded";
    // With x starting at -2 the grid has 4 by 2 cells, which makes 8; the loaded station holds
    // one, leaving 7.
    World().InitialiseBuildableArea(Platform::TileGrid({{-2, -1, 0}, {2, 1, 1}}, {4, 2}));
    EXPECT_EQ(drawFirstOfFree(7), (GridCell{-2, -1, 0})) << "a larger grid";
}

TEST_F(WorldManagerTest, AnOccupiedCellKeepsWhatItHoldsAndSendsNoSignal) {
    StartWithGrid();
    auto first = World().AddStructure({0, 0, 0}, _stationDefinition);
    World().AddRug({0, 0, 0}, _rug);
    World().AddDecorationStructure({1, 0, 0}, _plant);
    auto otherRug = Add<Definitions::DecorationDefinition>(410, "RedRug");
    GridSignalLog log;
    // A refusal is a null station here but false in the other two layers, so a caller has to test
    // the pointer before using it.
    EXPECT_EQ(World().AddStructure({0, 0, 0}, _stationDefinition), nullptr);
    EXPECT_FALSE(World().AddRug({0, 0, 0}, otherRug));
    EXPECT_FALSE(World().AddDecorationStructure({1, 0, 0}, _plant));
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_EQ(World().GetStructureAtPosition({0, 0, 0}), first);
    EXPECT_EQ(World().StructureCount(), 1);
}

TEST_F(WorldManagerTest, ABuildOnAnOccupiedCellIsRefusedWithoutACharge) {
    struct Case {
        const char* Name;
        std::shared_ptr<Definitions::StructureDefinition> Definition;
        GridCell Cell;
        bool Built;
    };
    // TryBuild refuses a second station of a definition already built, so the case over a rug
    // needs another definition to succeed.
    auto still = Add<Definitions::StationDefinition>(201, "SecondStill");
    still->BuildingUnlocksCreature = false;
    StartWithGrid();
    // Tops up the wallet, since a build that cannot be paid is refused as well and would blur the
    // cases.
    Wallet().AddResource(Inventory::ResourceType::Currency, 1000, "TEST");
    World().AddStructure({0, 0, 0}, _stationDefinition);
    World().AddDecorationStructure({1, 0, 0}, _plant);
    World().AddRug({-1, 0, 0}, _rug);
    // The cases share one floor and run in order. The refused ones must change nothing, and the
    // two that build come last. Those two put a station and a rug on one cell, in either order.
    const Case cases[] = {
        {"station on a station", _stationDefinition, {0, 0, 0}, false},
        {"station on a structure decoration", _stationDefinition, {1, 0, 0}, false},
        {"decoration on a station", _plant, {0, 0, 0}, false},
        {"rug on a rug", _rug, {-1, 0, 0}, false},
        {"outside the grid", _stationDefinition, {5, 0, 0}, false},
        {"a second of a station already built, on a free cell", _stationDefinition, {1, -1, 0}, false},
        {"station over a rug", still, {-1, 0, 0}, true},
        {"rug under a station", _rug, {0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const int goldBefore = Wallet().GetResource(Inventory::ResourceType::Currency);
        const int stationsBefore = World().StructureCount();
        GridSignalLog log;
        EXPECT_EQ(World().TryBuild(c.Cell, c.Definition, Wallet()), c.Built);
        const int charged = goldBefore - Wallet().GetResource(Inventory::ResourceType::Currency);
        // A charge taken before the checks and not given back on a refusal would show here.
        EXPECT_EQ(charged, c.Built ? c.Definition->GoldUnlockCost : 0);
        EXPECT_EQ(log.Lines.size(), c.Built ? 1u : 0u);
        // Compared just for refusals, because a successful station build raises the count and a
        // rug does not.
        if (!c.Built) {
            EXPECT_EQ(World().StructureCount(), stationsBefore);
        }
    }
}

TEST_F(WorldManagerTest, ABuildThatCannotBePaidPlacesNothing) {
    StartWithGrid();
    const int gold = Wallet().GetResource(Inventory::ResourceType::Currency);
    // One more than the wallet holds, the smallest price that cannot be paid. It is set after the
    // start, so TryBuild has to read the cost when it is called.
    _stationDefinition->GoldUnlockCost = gold + 1;
    EXPECT_FALSE(World().TryBuild({0, 0, 0}, _stationDefinition, Wallet()));
    EXPECT_EQ(World().StructureCount(), 0);
    EXPECT_EQ(Wallet().GetResource(Inventory::ResourceType::Currency), gold);
}

TEST_F(WorldManagerTest, RemovalsOfFreeCellsAreRefusedSilently) {
    StartWithGrid();
    World().AddRug({0, 0, 0}, _rug);
    GridSignalLog log;
    EXPECT_FALSE(World().RemoveRugOnSlot({1, 0, 0}));
    // This cell holds a rug, but the call looks in the structure decoration layer, where the cell
    // is free.
    EXPECT_FALSE(World().RemoveDecorationOnSlot({0, 0, 0}));
    EXPECT_TRUE(World().RemoveRugOnSlot({0, 0, 0}));
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"rug removed (0, 0, 0)"}));
    EXPECT_FALSE(World().DoesRugExistAtPosition({0, 0, 0}));
}

TEST_F(WorldManagerTest, DefinitionMatchesByIdentifierRecordOrAssetName) {
    StartWithGrid();
    World().AddStructure({0, 0, 0}, _stationDefinition);
    // Separate objects test the match one key at a time: sameName has the asset name under another
    // id, sameId has the id with no name set, and other has neither.
    auto sameName = std::make_shared<Definitions::StationDefinition>();
    sameName->InternalIdentifier = 9999;
    sameName->AssetName = "EtherProductionStation";
    auto sameId = std::make_shared<Definitions::StationDefinition>();
    sameId->InternalIdentifier = _stationDefinition->InternalIdentifier;
    auto other = std::make_shared<Definitions::StationDefinition>();
    other->InternalIdentifier = 9998;
    other->AssetName = "CauldronStation";
    EXPECT_TRUE(World().HasStructureWithDefinition(_stationDefinition.get()));
    EXPECT_TRUE(World().HasStructureWithDefinition(sameName.get()));
    EXPECT_TRUE(World().HasStructureWithDefinition(sameId.get()));
    EXPECT_FALSE(World().HasStructureWithDefinition(other.get()));
    EXPECT_TRUE(World().DoesOwnStructureThatCreatesItem(_item.get()));
    World().AddDecorationStructure({1, 0, 0}, _plant);
    EXPECT_TRUE(World().HasStructureDecoration(_plant.get()));
    EXPECT_FALSE(World().HasStructureDecoration(_rug.get()));
}

// Both listeners write to one vector, so it shows the order across the two signals. The station
// has to be announced before the creature count rises to 1.
TEST_F(WorldManagerTest, ABuildingThatUnlocksACreatureAnnouncesTheStationFirst) {
    _stationDefinition->BuildingUnlocksCreature = true;
    auto trait = Trait(500, Statistics::Statistic::EtherProductionDecrease, 5);
    // With the species and the trait both given, the new creature can be compared with exact
    // values below.
    _stationDefinition->UnlockSpecificCreature = _species;
    _stationDefinition->TraitDefinition = trait;
    StartWithGrid();
    std::vector<std::string> order;
    auto a = SignalRegistry::Get<Signals::OnGridSlotStationChanged>().AddListener(
        [&](const GridCell&, const std::shared_ptr<World::Station>&) { order.push_back("station"); });
    auto b = SignalRegistry::Get<Signals::OnCreatureCountChanged>().AddListener(
        [&](std::int32_t count) { order.push_back(fmt::format("creatures {0}", count)); });
    World().AddStructure({0, 0, 0}, _stationDefinition);
    EXPECT_EQ(order, (std::vector<std::string>{"station", "creatures 1"}));
    ASSERT_EQ(Roster().TotalCreatureCount(), 1);
    const auto& creature = Roster().AllCreatures().front();
    EXPECT_EQ(creature->Definition, _species);
    EXPECT_EQ(creature->Traits(), (std::vector{trait}));
}

TEST_F(WorldManagerTest, ReplayAnnouncesStationsThenRugsThenDecorationsInStoredOrder) {
    Start();
    // Things are placed before a grid is laid, which the Add methods accept. The kinds are mixed,
    // so the expected lines show the grouping by layer. Within a layer the build order stays: (0,
    // -1, 0) comes before (-1, -1, 0), the reverse of scan order.
    World().AddDecorationStructure({1, 0, 0}, _plant);
    World().AddRug({0, 0, 0}, _rug);
    World().AddStructure({0, -1, 0}, _stationDefinition);
    World().AddRug({-1, 0, 0}, _rug);
    World().AddStructure({-1, -1, 0}, _stationDefinition);
    // Created after the builds, so the lines hold the replay alone.
    GridSignalLog log;
    World().InitialiseBuildableArea(Platform::TileGrid({{-1, -1, 0}, {2, 1, 1}}, {4, 2}));
    EXPECT_EQ(log.Lines,
              (std::vector<std::string>{"station (0, -1, 0) EtherProductionStation",
                                        "station (-1, -1, 0) EtherProductionStation", "decoration (0, 0, 0) BlueRug",
                                        "decoration (-1, 0, 0) BlueRug", "decoration (1, 0, 0) PottedPlant"}));
}

TEST_F(WorldManagerTest, TheStationsGivingExperienceFollowBuildsMovesAndLoadsInFloorOrder) {
    auto rest = Add<Definitions::StationDefinition>(210, "RestStation");
    auto nap = Add<Definitions::StationDefinition>(211, "NapStation");
    // Both definitions give experience, unlike _stationDefinition, which is also built below and
    // has to stay out of the list.
    for (auto* definition : {rest.get(), nap.get()}) {
        definition->GeneratesXp = true;
        definition->BuildingUnlocksCreature = false;
    }
    Start();
    World().InitialiseBuildableArea(Platform::TileGrid({{-1, -1, 0}, {2, 1, 1}}, {4, 2}));
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& station : World().StationsGivingExperience())
            out.push_back(station->TargetDefinition->AssetName);
        return out;
    };
    // Asked once before the first build, so a result remembered from the empty floor would fail
    // the next check.
    EXPECT_TRUE(names().empty());
    World().AddStructure({0, 0, 0}, rest);
    World().AddStructure({1, 0, 0}, _stationDefinition);
    EXPECT_EQ(names(), (std::vector<std::string>{"RestStation"})) << "built";
    // Saved between the two builds, so the stored floor has RestStation but not NapStation.
    SaveAll();
    World().AddStructure({-1, 0, 0}, nap);
    EXPECT_EQ(names(), (std::vector<std::string>{"RestStation", "NapStation"})) << "built later";
    // A move into a free cell puts the station last on the floor.
    ASSERT_TRUE(World().TryMoveStation({0, 0, 0}, {0, -1, 0}));
    EXPECT_EQ(names(), (std::vector<std::string>{"NapStation", "RestStation"})) << "moved";
    // A load replaces the floor: the station built after the save is gone.
    LoadAll();
    EXPECT_EQ(names(), (std::vector<std::string>{"RestStation"})) << "loaded";
}

// Dispatching the signal is enough to change these fields; the test makes no call on the manager
// itself.
TEST_F(WorldManagerTest, TableAndBackgroundFollowTheirSignals) {
    Start();
    SignalRegistry::Get<Signals::OnChangedTable>().Dispatch(_table);
    SignalRegistry::Get<Signals::OnChangedBackground>().Dispatch(_rug);
    EXPECT_EQ(World().CurrentTable, _table);
    EXPECT_EQ(World().CurrentBackground, _rug);
}

TEST_F(WorldManagerTest, SaveAndLoadKeepTheLayersInOrderAndDropUnknownRecords) {
    Start();
    auto creature = OwnedCreature({});
    auto station = World().AddStructure({1, 0, 0}, _stationDefinition);
    // The level and creature tell the first station from the second, which keeps level 1. As (1,
    // 0, 0) is built before (-1, 0, 0), a load that sorted by cell would swap them.
    station->CurrentLevel = 12;
    station->AssignCreature(creature);
    World().AddStructure({-1, 0, 0}, _stationDefinition);
    World().AddRug({0, 0, 0}, _rug);
    World().AddDecorationStructure({0, -1, 0}, _plant);
    SignalRegistry::Get<Signals::OnChangedTable>().Dispatch(_table);
    SaveAll();
    // CurrentBackground is among the keys although none was set, so an unset value is still
    // written.
    EXPECT_EQ(StoredKeysOf("World.WorldManager"),
              (std::vector<std::string>{"OwnedStructures", "OwnedRugDecorations", "OwnedStructureDecorations",
                                        "CurrentBackground", "CurrentTable"}));
    // A record removed from the content, and an entry that is not a cell at all.
    auto stored = Stored("World.WorldManager", "OwnedStructures");
    ASSERT_TRUE(stored.has_value());
    // The cell is readable but no content has this definition id, so the load must skip the
    // record.
    stored->push_back({{"Key", GridCell{0, 0, 0}}, {"Value", {{"TargetDefinition", 9999}, {"CurrentLevel", 3}}}});
    // The key cannot be read as a cell. The load must drop this entry alone and keep the good ones
    // before it.
    stored->push_back({{"Key", "nowhere"}, {"Value", {{"TargetDefinition", 200}}}});
    Platform::SaveSerializer::SaveJson("World.WorldManager_OwnedStructures", *stored, Settings());
    // The edited list has to be stored before Restart, so that the load below reads it.
    Platform::SaveSerializer::StoreCachedFile(Settings());
    Restart();
    EXPECT_FALSE(World().HasStructureWithDefinition(_stationDefinition.get())) << "a new start has built nothing";
    LoadAll();
    ASSERT_EQ(World().StructureCount(), 2);
    EXPECT_TRUE(World().HasStructureWithDefinition(_stationDefinition.get()));
    // A bare definition with the dropped id shows whether the load noted the record as built
    // before skipping it. Matching works by id, so it needs no entry in the content.
    Definitions::StationDefinition dropped;
    dropped.InternalIdentifier = 9999;
    EXPECT_FALSE(World().HasStructureWithDefinition(&dropped)) << "a dropped record was never built";
    const auto stations = World().OwnedStations();
    EXPECT_EQ(stations[0]->CurrentLevel, 12);
    // The station refers to its creature by Guid, so the link can be checked across the restart
    // without comparing creature objects.
    EXPECT_EQ(stations[0]->CurrentCreatureGuid, creature->Guid);
    EXPECT_EQ(stations[0]->TargetDefinition, _stationDefinition);
    EXPECT_EQ(stations[1]->CurrentLevel, 1);
    EXPECT_EQ(World().GetStructureAtPosition({1, 0, 0}), stations[0]);
    EXPECT_TRUE(World().DoesRugExistAtPosition({0, 0, 0}));
    EXPECT_TRUE(World().DoesDecorationStructureExistAtPosition({0, -1, 0}));
    EXPECT_EQ(World().CurrentTable, _table);
    // An unset background comes back as null, not as some default.
    EXPECT_EQ(World().CurrentBackground, nullptr);
}

}  // namespace
