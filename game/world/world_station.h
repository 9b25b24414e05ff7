#pragma once

#include <memory>

#include "game/architecture/signals/signal.h"
#include "game/vocabulary/definition_enums.h"
#include "game/world/edit_fade.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"

namespace World {

class IStationMenu;
class Station;
}  // namespace World

namespace Creatures {
class Creature;
class WorldCreature;
}  // namespace Creatures

namespace World {

// Marks, in a station's template, where the creature figure stands.
class CharacterStationRoot : public Platform::Component {
public:
    std::string TypeName() const override { return "CharacterStationRoot"; }
};

// The scene object of one station. The grid mirror links it to its station; it carries the
// station's action menu, offers its experience bubbles at its own position and tells the figure
// where home is. In edit mode it fades unless stations are being edited.
class WorldStation : public Platform::Component {
public:
    static constexpr const char* CREATURE_POSITION = "CREATUREPOSITION";
    // The child that draws the station.
    static constexpr const char* SPRITE = "Sprite";

    void LinkStructure(const std::shared_ptr<Station>& station);
    std::shared_ptr<Station> GetStation() const { return _station.lock(); }

    // Offers a tappable experience bubble of this amount where the station stands.
    void SpawnUIParticle(int xp);

    // Makes the station's action menu from its template, as a closed child of this object.
    void SpawnCanvas();
    // Plays the tap sound and opens the menu on this station, when it has one.
    void OpenCanvas();
    void CloseCanvas();
    IStationMenu* Menu() const;
    // Whether the station's drawing covers the world point; `bottom` is then the drawing's lowest
    // edge, so that of two drawings the one in front (lower) can be told apart.
    bool IsDrawnAt(Platform::Vector2 point, float& bottom) const;

    // The station stands somewhere else now: its creature walks to the new spot.
    void Moved();
    // Replaces the creature figure: none for no creature.
    void OnCreatureChanged(const std::shared_ptr<Creatures::Creature>& creature);
    Creatures::WorldCreature* ManagedCreature() const { return _managedCreature.Get(); }

    // Where a creature stands at this station (also when resting here).
    Platform::Vector3 CreatureRestingPosition() const;

    std::string TypeName() const override { return "WorldStation"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEditCategory(Definitions::DecorationLayer layer);

    std::weak_ptr<Station> _station;
    Platform::Ref<Platform::GameObject> _characterRoot;
    Platform::Ref<Platform::GameObject> _spawnedCanvas;
    Platform::Ref<Creatures::WorldCreature> _managedCreature;
    ::Architecture::Signals::Subscription _creatureChanged;
    EditFade _fade;
    ::Architecture::Signals::Subscription _category;
};

}  // namespace World
