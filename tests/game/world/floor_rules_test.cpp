// The floor's pure rules: the tap limits, the drag distance and which cells build mode refuses.
#include <gtest/gtest.h>

#include <memory>

#include "game/definitions/decoration_definition.h"
#include "game/definitions/item_definition.h"
#include "game/definitions/station_definition.h"
#include "game/world/build_controller.h"
#include "game/world/drag_handler.h"
#include "game/world/tap_recogniser.h"

namespace {

using World::TapRecogniser;

// Both conditions must hold: a touch within the time limit but moved too far is no tap, and the
// reverse is none either.
TEST(FloorRules, ATapEndsWithinBothLimitsInclusive) {
    struct Case {
        double Held;
        float Moved;
        bool Tap;
    };
    // World tap limits: 0.2 s and 50 px.
    const float time = 0.2f, movement = 50;
    // Held is a double while the limit is a float. Widened, 0.2f is slightly more than 0.2, so the
    // cases write 0.2f to hit the limit exactly; 0.2000001 is then the nearest miss.
    const Case cases[] = {
        {0.2f, 0, true},  {0.19, 0, true},    {0.21, 0, false},    {0.2000001, 0, false},
        {0.1, 50, true},  {0.1, 49.9f, true}, {0.1, 50.1f, false}, {0.1, 51, false},
        {0.2f, 50, true}, {0.21, 51, false},  {0, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TapRecogniser::IsTap(c.Held, c.Moved, time, movement), c.Tap) << c.Held << " s, " << c.Moved << " px";
    // The build mode's longer limit takes a touch the world tap does not.
    EXPECT_FALSE(TapRecogniser::IsTap(0.25, 0, 0.2f, 50));
    // The same 0.25 s touch passes because the limits are arguments, not constants inside IsTap.
    EXPECT_TRUE(TapRecogniser::IsTap(0.25, 0, 0.3f, 50));
}

TEST(FloorRules, DraggingStartsBeyondTheDragDistance) {
    struct Case {
        float Distance;
        bool Dragging;
    };
    // The comparison is strict: exactly 0.5 is not yet a drag, 0.51 is. The start point is away
    // from the origin, so a check that measured the end position alone would fail here.
    for (const auto& c : {Case{0.5f, false}, Case{0.49f, false}, Case{0.51f, true}, Case{0, false}, Case{3, true}})
        EXPECT_EQ(World::DragHandler::IsBeyondDragDistance({1, 2, 0}, {1 + c.Distance, 2, 0}, 0.5f), c.Dragging)
            << c.Distance;
}

TEST(FloorRules, BuildModeRefusesCellsByWhatIsBuiltAndWhatTheCellHolds) {
    // The shared pointers live to the end of the test, which keeps the raw pointers in the case
    // table valid.
    auto station = std::make_shared<Definitions::StationDefinition>();
    auto structure = std::make_shared<Definitions::DecorationDefinition>();
    structure->Layer = Definitions::DecorationLayer::Structure;
    auto rug = std::make_shared<Definitions::DecorationDefinition>();
    rug->Layer = Definitions::DecorationLayer::Rug;
    auto background = std::make_shared<Definitions::DecorationDefinition>();
    background->Layer = Definitions::DecorationLayer::None;
    // What a cell already holds, one flag per kind, since a rug can share its cell with a station
    // or a structure.
    struct Contents {
        bool Station, Structure, Rug;
    };
    const Contents empty{false, false, false}, withStation{true, false, false}, withStructure{false, true, false},
        withRug{false, false, true}, stationOnRug{true, false, true};
    struct Case {
        const Definitions::StructureDefinition* Building;
        Contents Cell;
        bool Refused;
        const char* What;
    };
    // Two groups exclude only their own kind. Stations and structure decorations compete for the
    // same space and block each other; rugs block rugs. In the cell with a station on a rug, a new
    // rug is refused because of the rug, as the station alone would let it through.
    const Case cases[] = {
        {station.get(), empty, false, "station on an empty cell"},
        {station.get(), withStation, true, "station on a station"},
        {station.get(), withStructure, true, "station on a structure decoration"},
        {station.get(), withRug, false, "station over a rug"},
        {structure.get(), empty, false, "structure on an empty cell"},
        {structure.get(), withStation, true, "structure on a station"},
        {structure.get(), withStructure, true, "structure on a structure"},
        {structure.get(), withRug, false, "structure over a rug"},
        {rug.get(), empty, false, "rug on an empty cell"},
        {rug.get(), withRug, true, "rug on a rug"},
        {rug.get(), withStation, false, "rug under a station"},
        {rug.get(), withStructure, false, "rug under a structure"},
        {rug.get(), stationOnRug, true, "rug on a rug under a station"},
        {background.get(), stationOnRug, false, "other layers are never refused"},
    };
    // Takes plain flags instead of a world, so the rule can be tested without building a floor.
    for (const auto& c : cases)
        EXPECT_EQ(World::BuildController::IsRefused(c.Building, c.Cell.Station, c.Cell.Structure, c.Cell.Rug),
                  c.Refused)
            << c.What;
}

}  // namespace
