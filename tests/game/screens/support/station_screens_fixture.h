#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/definitions/item_definition.h"
#include "game/definitions/station_definition.h"
#include "game/support/floor_fixture.h"
#include "platform/runtime/game_object.h"
#include "platform/services/fakes/fake_notifications_service.h"

namespace TestSupport {

// The crafting and station screens on a canvas of their own over the real systems, with the
// shared dialogs, driven through taps. Content: a cauldron, the scroll and talisman benches, water
// with its well and a dust with its mill.
class StationScreensFixture : public FloorFixture {
public:
    // What the screens asked build mode to place, in order.
    static std::vector<std::shared_ptr<Definitions::StructureDefinition>> BuildModeEntries;

protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the systems over the content and loads the screens.
    void StartScreens();
    void ReachWorkshopLevel(int level);
    static void Step(int frames = 1);
    // Moves the clock and lets one second tick run on every ticking system.
    void Wait(std::chrono::seconds span);
    // A tap through hit testing, then one frame.
    static bool Tap(const std::string& path);
    static std::string Text(const std::string& path);
    static bool Visible(const std::string& path);
    static bool Interactable(const std::string& path);
    std::shared_ptr<World::Station> Build(const std::shared_ptr<Definitions::StationDefinition>& definition, int x);
    // A creature of the fixture's species working at the station.
    std::shared_ptr<Creatures::Creature> Staff(const std::shared_ptr<World::Station>& station);

    std::shared_ptr<Definitions::StationDefinition> _cauldron;
    std::shared_ptr<Definitions::StationDefinition> _scriptorium;
    std::shared_ptr<Definitions::StationDefinition> _talismanBench;
    std::shared_ptr<Definitions::StationDefinition> _well;
    std::shared_ptr<Definitions::StationDefinition> _mill;
    std::shared_ptr<Definitions::ItemDefinition> _water;
    std::shared_ptr<Definitions::ItemDefinition> _dust;
    std::shared_ptr<Definitions::ItemDefinition> _ink;
    std::shared_ptr<Platform::FakeNotificationsService> _notifications;
};

}  // namespace TestSupport
