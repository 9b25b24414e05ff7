#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace World {

class Station;

// The scene object of one station. The grid mirror links it to its station; it offers the station's
// experience bubbles at its own position.
class WorldStation : public Platform::Component {
public:
    void LinkStructure(const std::shared_ptr<Station>& station);
    std::shared_ptr<Station> GetStation() const { return _station.lock(); }

    // Where creatures resting at this station stand: the child "CREATUREPOSITION", else the object itself.
    Platform::Vector3 CreatureRestingPosition() const;

    // Offers a tappable experience bubble of this amount where the station stands.
    void SpawnUIParticle(int xp);

    std::string TypeName() const override { return "WorldStation"; }

private:
    std::weak_ptr<Station> _station;
};

}  // namespace World
