#pragma once

#include <memory>
#include <string>

#include "game/creatures/creature.h"

namespace World {
class Station;
}

namespace Creatures {

// Makes new creatures: rolls the species and traits and announces them.
class CreatureFactory {
public:
    // A new creature, not yet owned; either argument may be none. None when the content has no
    // enabled species (logged).
    static std::shared_ptr<Creature> CreateNew(const std::shared_ptr<Definitions::CreatureDefinition>& species,
                                               const std::shared_ptr<Definitions::TraitDefinition>& trait);
    // A creature with exactly the given trait, of the given species or any enabled one.
    static std::shared_ptr<Creature> CreateNewWithTrait(
        const std::shared_ptr<Definitions::TraitDefinition>& trait,
        const std::shared_ptr<Definitions::CreatureDefinition>& species);
    // Creates, adds to the roster and announces it; none (and nothing added) when no creature can be made.
    static std::shared_ptr<Creature> CreateAddAndNotify(const std::shared_ptr<Definitions::CreatureDefinition>& species,
                                                        const std::shared_ptr<Definitions::TraitDefinition>& trait,
                                                        const std::shared_ptr<World::Station>& station);

    // A random globally unique identifier in its 36-character hyphenated form.
    static std::string NewGuid();

private:
    static std::shared_ptr<Creature> MakeRecord(const std::shared_ptr<Definitions::CreatureDefinition>& species);
    static void RollTraits(Creature& creature);
};

}  // namespace Creatures
