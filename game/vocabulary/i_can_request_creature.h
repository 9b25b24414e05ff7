#pragma once

#include <functional>
#include <memory>

namespace Creatures {
class Creature;
}

namespace UI {

// Receives the creature the player picked in the creature picker.
class ICanRequestCreature {
public:
    virtual ~ICanRequestCreature() = default;
    virtual void OnCreatureFetched(const std::shared_ptr<Creatures::Creature>& creature) = 0;
};

// Which creatures the picker offers.
using CreatureFilter = std::function<bool(const Creatures::Creature&)>;

}  // namespace UI
