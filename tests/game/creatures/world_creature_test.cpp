// Figures on the floor: rest trips to experience stations and back, the rest scheduler, cosmetics and facing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/signals/grid_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/creatures/equipment_slot.h"
#include "game/creatures/figure_slot_layout.h"
#include "game/creatures/world_creature.h"
#include "game/creatures/world_creature_manager.h"
#include "game/scenes/creature_figure_templates.h"
#include "game/scenes/creature_world_parts.h"
#include "game/support/figure_without_back.h"
#include "game/support/floor_fixture.h"
#include "game/world/world_station.h"
#include "platform/assets/asset_loader.h"
#include "platform/core/log.h"
#include "platform/runtime/game_object.h"
#include "platform/world/nav_mesh.h"

namespace {

using Creatures::CharacterState;
using Creatures::WorldCreature;
using Platform::Vector3;

// Length of one simulated frame in seconds. StepSeconds, StepUntil and the frame loops in the
// tests multiply by a literal 60, so a change here has to be made there too.
constexpr float FRAME = 1.0f / 60.0f;

// Builds a floor with one manager, one working station definition, one resting station definition
// and two cosmetics. _species and _stationDefinition come from FloorFixture. Tests place stations,
// put figures on them and advance time by hand, so nothing moves between two Step calls.
class FigureTest : public TestSupport::FloorFixture {
protected:
    // The base SetUp has to run first, because the lines after it dereference _species and
    // _stationDefinition. WorldObject must be set before the templates are registered, since
    // registration is handed the species.
    void SetUp() override {
        FloorFixture::SetUp();
        _species->DisplayName = "Lily";
        _species->WorldObject = "Figure_Lily";
        _restDefinition = Add<Definitions::StationDefinition>(210, "RestStation");
        // Set here on the rest definition only. The tests tell the two kinds of station apart by
        // it: with nothing but _stationDefinition placed, LeisureStations() is expected to be
        // empty.
        _restDefinition->GeneratesXp = true;
        _restDefinition->AnimationIndex = 1;
        // Differs from the rest station's index on purpose of the checks: IdleAnim reads 2 while a
        // figure works and 1 while it rests, so the value tells which station it is using.
        _stationDefinition->AnimationIndex = 2;
        _hat = MakeCosmetic(600, Definitions::EquipSlotType::Top, "Cosmetic_Hat");
        _cape = MakeCosmetic(601, Definitions::EquipSlotType::Back, "Cosmetic_Cape");
        Start();
        Scenes::RegisterCreatureFigureTemplates({_species});
        _floor = Platform::GameObject::Create("Floor");
        _manager = Scenes::BuildWorldCreatureManager(*_floor)->GetComponent<Creatures::WorldCreatureManager>();
    }

    // The visual string serves as both definition name and WorldDisplay. Tests then compare it
    // with the name of the sprite a slot shows.
    std::shared_ptr<Definitions::EquipmentDefinition> MakeCosmetic(std::int64_t id, Definitions::EquipSlotType slot,
                                                                   const std::string& visual) {
        auto cosmetic = Add<Definitions::EquipmentDefinition>(id, visual);
        cosmetic->EquipSlot = slot;
        cosmetic->WorldDisplay = visual;
        return cosmetic;
    }

    // A station with its scene object at a position; rest spots are announced as the grid does.
    std::shared_ptr<World::Station> PlaceStation(const std::shared_ptr<Definitions::StationDefinition>& definition,
                                                 Vector3 position) {
        auto station = std::make_shared<World::Station>(definition);
        auto* object = Platform::GameObject::Create("Station", _floor);
        object->GetTransform().SetPosition(position);
        auto* worldStation = object->AddComponent<World::WorldStation>();
        worldStation->LinkStructure(station);
        // The link is made in both directions, and before the signal goes out, so a listener that
        // asks the station for its scene object during the dispatch already finds it.
        station->LinkStation(worldStation);
        // Holding the station here keeps it alive for the whole test, even when the caller drops
        // the result. The new size is also the x of its grid cell: the first station gets cell 1,
        // the second cell 2, so no two placed stations share a cell.
        _stations.push_back(station);
        Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnGridSlotStationChanged>().Dispatch(
            World::GridCell{static_cast<int>(_stations.size()), 0, 0}, station);
        return station;
    }

    // Generates a figure on a station made by PlaceStation, whose scene object is needed here.
    // Without a creature it takes a new owned one. One frame has already run when it returns, so a
    // LogCapture meant to see the creation must exist before the call.
    WorldCreature* FigureAt(const std::shared_ptr<World::Station>& station,
                            std::shared_ptr<Creatures::Creature> creature = nullptr) {
        if (!creature) creature = OwnedCreature({});
        auto* figure = _manager->GenerateCharacter(creature, station->GetWorldStation(), nullptr);
        Step(1);
        return figure;
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) Platform::Runtime::Current().StepFrame(FRAME);
    }
    // Adding 0.5 rounds to the nearest frame. 4.9 seconds is 294 frames, and a product that lands
    // a hair below 294 would otherwise be cut to 293.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    // Tests the condition before each frame and once more after the last, so a condition that
    // already holds costs no frame. A limit of 2 seconds allows 120 frames. Since the predicate
    // runs between frames, it can also gather observations along the way.
    template <class Predicate>
    bool StepUntil(Predicate done, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }

    // Reads the animator directly and expects the figure to have one; there is no null check.
    static float IdleAnim(const WorldCreature* figure) {
        return figure->GetGameObject()->GetComponent<Platform::Animator>()->GetFloat("IdleAnim");
    }

    std::shared_ptr<Definitions::StationDefinition> _restDefinition;
    std::shared_ptr<Definitions::EquipmentDefinition> _hat;
    std::shared_ptr<Definitions::EquipmentDefinition> _cape;
    Platform::GameObject* _floor = nullptr;
    Creatures::WorldCreatureManager* _manager = nullptr;
    // Owns the placed stations until the fixture goes away, and its size supplies the next grid
    // cell.
    std::vector<std::shared_ptr<World::Station>> _stations;
};

TEST_F(FigureTest, StandsAtItsStationWithItsWorkingAnimation) {
    auto home = PlaceStation(_stationDefinition, {2, 1, 0});
    auto creature = OwnedCreature({});
    auto* figure = FigureAt(home, creature);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetTransform().Position(), Vector3(2, 1, 0));
    EXPECT_EQ(figure->HomePosition(), Vector3(2, 1, 0));
    EXPECT_EQ(creature->GetCurrentStation(), home);
    EXPECT_EQ(IdleAnim(figure), 2.0f);
    EXPECT_EQ(figure->State, CharacterState::Working);
    ASSERT_NE(figure->Agent(), nullptr);
    // Agent and obstacle take turns. A standing figure has its agent off and blocks the floor as a
    // carving obstacle; the trip test below sees the obstacle go off as soon as the figure sets
    // out.
    EXPECT_FALSE(figure->Agent()->Enabled());
    EXPECT_EQ(figure->Agent()->Speed, 5.5f);
    EXPECT_EQ(figure->Agent()->StoppingDistance, 0.25f);
    EXPECT_TRUE(figure->Obstacle()->Enabled());
    EXPECT_TRUE(figure->Obstacle()->Carving);
    EXPECT_EQ(_manager->ManagedCreatures().size(), 1u);
}

// Walks through one complete trip: out, rest, back, and the pause at home that still belongs to
// the trip. MoveToStation is called directly, so the start does not depend on when the scheduler
// draws.
TEST_F(FigureTest, RestTripReachesTheSpotRestsAndComesBack) {
    auto home = PlaceStation(_stationDefinition, {0, 0, 0});
    auto rest = PlaceStation(_restDefinition, {3, 0, 0});
    auto* figure = FigureAt(home);
    figure->MoveToStation(rest);
    EXPECT_EQ(figure->State, CharacterState::Moving);
    EXPECT_FALSE(figure->Obstacle()->Enabled());
    // Clip 2 of the figure's clip list is 5 seconds long.
    EXPECT_EQ(figure->WaitTime(), 5.0f);
    // Three units at speed 5.5 take about 0.55 seconds, so a limit of 2 leaves ample slack.
    ASSERT_TRUE(StepUntil([&] { return figure->State == CharacterState::Leisure; }, 2));
    // The agent's stopping distance is 0.25, yet the exact spot is expected, so arrival has to
    // place the figure on the station and not merely near it.
    EXPECT_EQ(figure->GetTransform().Position(), Vector3(3, 0, 0));
    EXPECT_EQ(IdleAnim(figure), 1.0f);
    EXPECT_TRUE(figure->Obstacle()->Enabled());
    // Stops 0.1 seconds short of the 5 second rest, to show that the figure does not leave early.
    // The 3 seconds allowed next cover that remainder and the walk home.
    StepSeconds(4.9);
    EXPECT_EQ(figure->State, CharacterState::Leisure);
    ASSERT_TRUE(StepUntil([&] { return figure->State == CharacterState::Working; }, 3));
    EXPECT_EQ(figure->GetTransform().Position(), Vector3(0, 0, 0));
    EXPECT_EQ(IdleAnim(figure), 2.0f);
    // Still on its trip for five seconds after coming home.
    EXPECT_EQ(figure->TargetLeisureStation, rest);
    StepSeconds(4.9);
    EXPECT_EQ(figure->TargetLeisureStation, rest);
    // 4.9 plus 0.2 makes 5.1 seconds at home, just past the five that keep the trip open. Until
    // TargetLeisureStation is cleared the figure is not free for another trip.
    StepSeconds(0.2);
    EXPECT_EQ(figure->TargetLeisureStation, nullptr);
}

TEST_F(FigureTest, UnreachableRestSpotEndsTheTripAndTheFigureComesBack) {
    auto* walkable = Platform::GameObject::Create("Walkable", _floor)->AddComponent<Platform::NavMeshSurface>();
    // The surface spans -1 to 1 on both axes. Home at 0 lies on it and the rest spot at x = 6 lies
    // far outside, so no path can reach the spot.
    walkable->Min = {-1, -1};
    walkable->Max = {1, 1};
    auto home = PlaceStation(_stationDefinition, {0, 0, 0});
    auto rest = PlaceStation(_restDefinition, {6, 0, 0});
    auto* figure = FigureAt(home);
    figure->MoveToStation(rest);
    // Gathered by the predicate on each frame, so that even a single frame of Leisure is caught.
    // Looking at the state only at the end would miss it.
    bool rested = false;
    const bool back = StepUntil(
        [&] {
            rested = rested || figure->State == CharacterState::Leisure;
            // Working can only mean a return here, because MoveToStation puts the figure into
            // Moving before the first check.
            return figure->State == CharacterState::Working;
        },
        12);
    ASSERT_TRUE(back);
    EXPECT_FALSE(rested);
    EXPECT_EQ(figure->GetTransform().Position(), Vector3(0, 0, 0));
    // The failed trip also holds its target for the five seconds at home, hence 5.1.
    StepSeconds(5.1);
    EXPECT_EQ(figure->TargetLeisureStation, nullptr);
}

TEST_F(FigureTest, StationMovedDuringTripSendsTheFigureToItsNewHomeAndFreesIt) {
    auto home = PlaceStation(_stationDefinition, {0, 0, 0});
    auto rest = PlaceStation(_restDefinition, {3, 0, 0});
    auto* figure = FigureAt(home);
    figure->MoveToStation(rest);
    ASSERT_TRUE(StepUntil([&] { return figure->State == CharacterState::Leisure; }, 2));
    // Moves the home while the figure is resting. The rest is cut short and the figure sets off at
    // once for the new place.
    figure->UpdateNewHomePosition({-2, 1, 0});
    EXPECT_EQ(figure->State, CharacterState::Moving);
    ASSERT_TRUE(StepUntil([&] { return figure->State == CharacterState::Working; }, 3));
    EXPECT_EQ(figure->GetTransform().Position(), Vector3(-2, 1, 0));
    // Checked right on arrival: unlike a completed trip, one cut by a move has no five second
    // pause before the figure is free.
    EXPECT_EQ(figure->TargetLeisureStation, nullptr);
    // The cut trip does not come back later.
    StepSeconds(10);
    // Ten seconds outlasts the rest of the cut trip. Even if a new trip is drawn within 2 seconds,
    // it takes about 0.9 seconds each way plus 5 of rest, so the figure is home again by about
    // 8.9.
    EXPECT_EQ(figure->State, CharacterState::Working);
    EXPECT_EQ(figure->GetTransform().Position(), Vector3(-2, 1, 0));
}

TEST_F(FigureTest, RestLengthComesFromTheRestAnimationClipOrIsTenSeconds) {
    struct Case {
        int AnimationIndex;
        float WaitTime;
    };
    // The figure's clips: Idle 1, RestSit 4, RestStretch 5, RestNap 6.
    const std::vector<Case> cases{{0, 4.0f}, {1, 5.0f}, {2, 6.0f}, {3, 10.0f}, {7, 10.0f}};
    auto home = PlaceStation(_stationDefinition, {0, 0, 0});
    auto rest = PlaceStation(_restDefinition, {1, 0, 0});
    auto* figure = FigureAt(home);
    for (const auto& c : cases) {
        // The placed station shares this definition, so changing it here reaches the station. No
        // frame runs between cases, so each call arrives while the figure is still on its way, and
        // the wait time has to be worked out anew on each call.
        _restDefinition->AnimationIndex = c.AnimationIndex;
        figure->MoveToStation(rest);
        EXPECT_EQ(figure->WaitTime(), c.WaitTime) << "animation index " << c.AnimationIndex;
    }
}

// Runs 60 simulated seconds with three workers and one rest spot, and checks on each frame that at
// most one figure holds a target.
TEST_F(FigureTest, SchedulerSendsOneIdleFigureAtATimeToTheOnlyRestSpot) {
    PlaceStation(_restDefinition, {0, 3, 0});
    std::vector<WorldCreature*> figures;
    for (int i = 0; i < 3; ++i)
        figures.push_back(FigureAt(PlaceStation(_stationDefinition, {static_cast<float>(2 * i), 0, 0})));
    int trips = 0;
    WorldCreature* previous = nullptr;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step(1);
        int onTrip = 0;
        WorldCreature* current = nullptr;
        for (auto* figure : figures)
            if (figure->TargetLeisureStation) {
                ++onTrip;
                current = figure;
            }
        ASSERT_LE(onTrip, 1) << "at frame " << frame;
        // A trip counts when the traveller differs from that of the frame before. previous becomes
        // null on a frame without a traveller, so the same figure going twice with a gap between
        // counts as two trips.
        if (current && current != previous) ++trips;
        previous = current;
    }
    // Each trip: walk, 5 s rest, walk back, 5 s at home, then up to 2 s until the next draw.
    EXPECT_GE(trips, 3);
}

TEST_F(FigureTest, WithoutExperienceStationsNobodyLeaves) {
    std::vector<WorldCreature*> figures;
    for (int i = 0; i < 3; ++i)
        figures.push_back(FigureAt(PlaceStation(_stationDefinition, {static_cast<float>(i), 0, 0})));
    // Thirty seconds covers many draws of the scheduler, which come at most about 2 seconds apart,
    // so a wrongly chosen station would show up.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        Step(1);
        for (auto* figure : figures) {
            ASSERT_EQ(figure->State, CharacterState::Working);
            ASSERT_EQ(figure->TargetLeisureStation, nullptr);
        }
    }
    EXPECT_TRUE(_manager->LeisureStations().empty());
}

TEST_F(FigureTest, EveryFigureOnATripLeavesFreeSpotsUnusedAndTheSchedulerRuns) {
    PlaceStation(_restDefinition, {0, 3, 0});
    PlaceStation(_restDefinition, {3, 3, 0});
    auto* figure = FigureAt(PlaceStation(_stationDefinition, {0, 0, 0}));
    // With a single figure and two spots there is always a free spot left over, which must not
    // draw the figure away from the one it already has.
    ASSERT_TRUE(StepUntil([&] { return figure->TargetLeisureStation != nullptr; }, 5));
    const auto firstSpot = figure->TargetLeisureStation;
    // Four seconds is shorter than the 5 second rest, so the figure is still on its first trip
    // when the target is compared.
    StepSeconds(4);
    EXPECT_EQ(figure->TargetLeisureStation, firstSpot);
    // Once free again it is sent on another trip.
    ASSERT_TRUE(StepUntil([&] { return figure->TargetLeisureStation == nullptr; }, 20));
    EXPECT_TRUE(StepUntil([&] { return figure->TargetLeisureStation != nullptr; }, 5));
}

TEST_F(FigureTest, RestSpotWithoutAStationObjectIsSkipped) {
    // Announced like any other rest station but without LinkStation, so it has no scene object to
    // walk to. The local pointer keeps it alive to the end, so it is skipped for the missing
    // object and not because it expired.
    auto loose = std::make_shared<World::Station>(_restDefinition);
    Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnGridSlotStationChanged>().Dispatch(
        World::GridCell{9, 9, 0}, loose);
    auto* figure = FigureAt(PlaceStation(_stationDefinition, {0, 0, 0}));
    StepSeconds(10);
    EXPECT_EQ(figure->TargetLeisureStation, nullptr);
    EXPECT_EQ(figure->State, CharacterState::Working);
}

TEST_F(FigureTest, DestroyedFiguresLeaveTheManagedList) {
    auto* first = FigureAt(PlaceStation(_stationDefinition, {0, 0, 0}));
    auto* second = FigureAt(PlaceStation(_stationDefinition, {1, 0, 0}));
    Platform::Destroy(first->GetGameObject());
    // The list is read after a full frame, which gives the destruction time to take effect. From
    // here on first must not be dereferenced; only second is compared.
    Step(1);
    ASSERT_EQ(_manager->ManagedCreatures().size(), 1u);
    EXPECT_EQ(_manager->ManagedCreatures().front(), second);
}

TEST_F(FigureTest, WearsItsCosmeticsAndChangesThemWhileShown) {
    auto creature = OwnedCreature({});
    creature->SetEquipment(_hat);
    auto* figure = FigureAt(PlaceStation(_stationDefinition, {0, 0, 0}), creature);
    // Looks the slot up anew on each call, so no pointer is kept across the change of cosmetic
    // below.
    auto top = [&] { return figure->GetGameObject()->Find("Slot_Top")->GetComponent<Creatures::EquipmentSlot>(); };
    ASSERT_NE(top()->Visual(), nullptr);
    ASSERT_NE(top()->ShownSprite(), nullptr);
    EXPECT_EQ(top()->ShownSprite()->Name, "Cosmetic_Hat");
    EXPECT_TRUE(top()->Visual()->GetGameObject()->ActiveSelf());

    auto crown = MakeCosmetic(602, Definitions::EquipSlotType::Top, "Worn_FlowerCrown");
    // The crown goes into the same Top slot as the hat and replaces it; the figure is expected to
    // follow by the next frame.
    creature->SetEquipment(crown);
    Step(1);
    ASSERT_NE(top()->ShownSprite(), nullptr);
    EXPECT_EQ(top()->ShownSprite()->Name, "Worn_FlowerCrown");
    // The crown has its own placement on this slot.
    EXPECT_EQ(top()->Visual()->GetTransform().LocalScale, Vector3(1.1f, 1.1f, 1));
}

// A large workshop holds thousands of figures that mostly wear nothing: a slot is made only for a
// cosmetic worn in it.
TEST_F(FigureTest, MakesOnlyTheSlotsOfTheCosmeticsItWears) {
    using Definitions::EquipSlotType;
    const auto crown = MakeCosmetic(602, EquipSlotType::Top, "Worn_FlowerCrown");
    // Removes the cosmetic and then dispatches EquipmentChanged itself, so the figure hears of the
    // change. It does so for an empty slot too, which lets a case report a removal that had
    // nothing to remove.
    const auto takeOff = [](EquipSlotType slot) {
        return [slot](Creatures::Creature& creature) {
            creature.Equipment.Remove(slot);
            creature.EquipmentChanged.Dispatch(slot);
        };
    };
    const auto putOn = [](std::shared_ptr<Definitions::EquipmentDefinition> cosmetic) {
        return [cosmetic](Creatures::Creature& creature) { creature.SetEquipment(cosmetic); };
    };
    // Worn is put on before the figure exists, Then runs once it is shown, and Slots lists the
    // slot objects expected afterwards, in the order they are found.
    struct Case {
        const char* Name;
        std::vector<std::shared_ptr<Definitions::EquipmentDefinition>> Worn;
        std::function<void(Creatures::Creature&)> Then;
        std::vector<std::string> Slots;
    };
    // Slots are made on demand and stay once made: taking off the hat leaves Slot_Top in place. A
    // removal makes none, so taking off a cape that was not worn adds no Slot_Back.
    const std::vector<Case> cases{
        {"wearing nothing", {}, nullptr, {}},
        {"a hat", {_hat}, nullptr, {"Slot_Top"}},
        {"a hat and a cape", {_hat, _cape}, nullptr, {"Slot_Top", "Slot_Back"}},
        {"a crown put on over the hat", {_hat}, putOn(crown), {"Slot_Top"}},
        {"a cape put on while shown", {}, putOn(_cape), {"Slot_Back"}},
        {"the hat taken off", {_hat}, takeOff(EquipSlotType::Top), {"Slot_Top"}},
        {"a cape taken off that was never worn", {_hat}, takeOff(EquipSlotType::Back), {"Slot_Top"}},
        {"nothing taken off", {}, takeOff(EquipSlotType::Top), {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        auto creature = OwnedCreature({});
        for (const auto& cosmetic : c.Worn) creature->SetEquipment(cosmetic);
        Platform::LogCapture log;
        // Figures of earlier cases remain on the floor, so each case uses its own position, and
        // the slots are collected from this figure's children alone.
        auto* figure = FigureAt(PlaceStation(_stationDefinition, {static_cast<float>(i), 0, 0}), creature);
        // An empty std::function throws when called, so cases without a later change are skipped
        // here.
        if (c.Then) c.Then(*creature);
        Step(1);
        std::vector<std::string> slots;
        for (auto* slot : figure->GetGameObject()->GetComponentsInChildren<Creatures::EquipmentSlot>(true))
            slots.push_back(slot->GetGameObject()->Name);
        EXPECT_EQ(slots, c.Slots) << c.Name;
        EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "does not contain key")) << c.Name;
    }
}

// A template may build its slots itself, with no layout to make them.
TEST_F(FigureTest, WearsItsCosmeticsInTheSlotsItsTemplateBuilt) {
    Platform::AssetLoader::Current().RegisterTemplate("Figure_Built", [](Platform::GameObject* parent) {
        auto* figure = Scenes::BuildCreatureFigure(parent, "Figure_Built", "Creature_Lily");
        auto* layout = figure->GetComponent<Creatures::FigureSlotLayout>();
        // MakeAll has to come before the layout is destroyed; afterwards the figure has nothing
        // left that could make a slot.
        layout->MakeAll();
        Platform::Destroy(layout);
        return figure;
    });
    _species->WorldObject = "Figure_Built";
    auto creature = OwnedCreature({});
    creature->SetEquipment(_hat);
    Platform::LogCapture log;
    auto* figure = FigureAt(PlaceStation(_stationDefinition, {0, 0, 0}), creature);
    // Put on after the figure is shown, so both ways are covered: the hat at creation, the cape as
    // a later change.
    creature->SetEquipment(_cape);
    Step(1);
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "does not contain key"));
    auto shown = [&](const char* slot) {
        auto sprite = figure->GetGameObject()->Find(slot)->GetComponent<Creatures::EquipmentSlot>()->ShownSprite();
        // A slot without a sprite gives an empty string, so the comparison fails with a readable
        // message instead of dereferencing null.
        return sprite ? sprite->Name : std::string();
    };
    EXPECT_EQ(shown("Slot_Top"), "Cosmetic_Hat");
    EXPECT_EQ(shown("Slot_Back"), "Cosmetic_Cape");
    // Still the six slots from the template, so wearing two cosmetics added no duplicates.
    EXPECT_EQ(figure->GetGameObject()->GetComponentsInChildren<Creatures::EquipmentSlot>(true).size(), 6u);
}

TEST_F(FigureTest, MissingSlotIsLoggedInBothPassesAndTheOtherCosmeticsShow) {
    TestSupport::RegisterFigureWithoutBack();
    _species->WorldObject = "Figure_NoBack";
    auto creature = OwnedCreature({});
    creature->SetEquipment(_hat);
    creature->SetEquipment(_cape);
    // Must exist before FigureAt, because both messages appear while the figure is created and
    // runs its first frame.
    Platform::LogCapture log;
    auto* figure = FigureAt(PlaceStation(_stationDefinition, {0, 0, 0}), creature);
    int missing = 0;
    for (const auto& line : log.Lines())
        if (line.find("Creature Lily does not contain key for Back") != std::string::npos) ++missing;
    // One message from each pass. The name in the text is the DisplayName given in SetUp.
    EXPECT_EQ(missing, 2);
    auto* top = figure->GetGameObject()->Find("Slot_Top")->GetComponent<Creatures::EquipmentSlot>();
    ASSERT_NE(top->ShownSprite(), nullptr);
    EXPECT_EQ(top->ShownSprite()->Name, "Cosmetic_Hat");
}

TEST_F(FigureTest, FacesByMirroringExceptUpLeftAndDownRight) {
    struct Case {
        Vector3 Target;
        bool Mirrored;
        float YMove;
    };
    // Up-left and down-right keep the normal scale, while up-right and down-left flip x. YMove
    // carries the vertical sign and XMove stays at 1, so left and right show only through the
    // mirroring.
    const std::vector<Case> cases{
        {{-3, 3, 0}, false, 1}, {{3, -3, 0}, false, -1}, {{3, 3, 0}, true, 1}, {{-3, -3, 0}, true, -1}};
    for (const auto& c : cases) {
        auto home = PlaceStation(_stationDefinition, {0, 0, 0});
        auto* figure = FigureAt(home);
        figure->UpdateNewHomePosition(c.Target);
        // The way is about 4.2 units, or 0.77 seconds, so after three frames the figure is still
        // walking and its facing can be read.
        Step(3);
        auto* animator = figure->GetGameObject()->GetComponent<Platform::Animator>();
        EXPECT_EQ(figure->GetTransform().LocalScale.x < 0, c.Mirrored) << c.Target.x << "," << c.Target.y;
        EXPECT_EQ(animator->GetFloat("YMove"), c.YMove);
        EXPECT_EQ(animator->GetFloat("XMove"), 1.0f);
        ASSERT_TRUE(StepUntil([&] { return figure->State == CharacterState::Working; }, 3));
        // Scale and YMove are checked one frame after arrival, which leaves the figure a frame to
        // drop its walking pose.
        Step(1);
        EXPECT_EQ(figure->GetTransform().LocalScale, Vector3::One());
        EXPECT_EQ(animator->GetFloat("YMove"), 0.0f);
        // Removes the figure before the next case, which starts another one at the same position.
        Platform::Destroy(figure->GetGameObject());
    }
}

}  // namespace
