#pragma once

#include <memory>

namespace Creatures {
class Creature;
}

namespace UI {

// A screen that asks the creature picker for one of the player's creatures.
class ICanRequestCreature {
public:
    virtual ~ICanRequestCreature() = default;
    virtual void OnCreatureFetched(const std::shared_ptr<Creatures::Creature>& creature) = 0;
};

}  // namespace UI
