#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/definitions/equipment_definition.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/trait_definition.h"
#include "game/support/floor_fixture.h"
#include "platform/core/json.h"
#include "platform/runtime/game_object.h"

namespace TestSupport {

// The creature screens and the preview stage on a scene of their own over the real systems, with
// the confirmation popup, driven through taps. Content: the grow and respec stations, four traits,
// a hat and a locked crown, and species of two races.
class CreatureScreensFixture : public FloorFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void StartScreens();
    static void Step(int frames = 1);
    static void StepSeconds(double seconds);
    // A press and release through hit testing at the object's centre, then one frame.
    static bool Tap(const std::string& path);
    static bool Confirm() { return Tap("Canvas/ConfirmationPopup/Root/Panel/ConfirmButton"); }
    static bool Decline() { return Tap("Canvas/ConfirmationPopup/Root/Panel/CancelButton"); }
    static std::string Text(const std::string& path);
    static bool Visible(const std::string& path);
    static bool Interactable(const std::string& path);
    static bool Tap(Platform::GameObject* object);
    // The shown row, under a list's content, whose name label reads `name`.
    static Platform::GameObject* RowNamed(const std::string& contentPath, const std::string& name);
    std::shared_ptr<World::Station> Build(const std::shared_ptr<Definitions::StationDefinition>& definition, int x);

    // The saved file as written, and values in it.
    Platform::Json SavedFile() const;
    int SavedAmount(Inventory::ResourceType type) const;
    Platform::Json SavedCreature(const std::string& guid) const;
    std::size_t SavedCreatureCount() const;

    std::shared_ptr<Definitions::StationDefinition> _growStation;
    std::shared_ptr<Definitions::StationDefinition> _respecStation;
    std::shared_ptr<Definitions::CreatureDefinition> _ghost;
    std::vector<std::shared_ptr<Definitions::TraitDefinition>> _traits;
    std::shared_ptr<Definitions::EquipmentDefinition> _hat;
    std::shared_ptr<Definitions::EquipmentDefinition> _crown;
};

}  // namespace TestSupport
