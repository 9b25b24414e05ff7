/*
 * Describes a species: its race, the template its figure is made from, and flags for where it may
 * turn up.
 */
#pragma once

#include <string>

#include "game/definitions/core_definition.h"
#include "game/vocabulary/definition_enums.h"

namespace Definitions {

// A creature species.
class CreatureDefinition : public CoreDefinition {
public:
    IDLE_TYPE_NAME("Definitions.CreatureDefinition")

    CreatureRace Race = CreatureRace::Plants;
    // The figure's object template key.
    std::string WorldObject;
    // ContentCheck needs at least one enabled species with this set, so clearing it on the last
    // one fails the check.
    bool CanDropRandomly = true;
    bool CanAppearInWorkshopRewards = false;
    bool CanAppearInChallenges = false;
    bool CanBeGrown = true;

    void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) override;
};

}  // namespace Definitions
