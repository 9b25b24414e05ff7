#pragma once

#include <string>

#include "game/definitions/structure_definition.h"

namespace Definitions {

// A rug, structure decoration, background or table.
class DecorationDefinition : public StructureDefinition {
public:
    IDLE_TYPE_NAME("Definitions.DecorationDefinition")

    DecorationLayer Layer = DecorationLayer::Rug;
    // A background's screen effect (the colour-grading profile's key).
    std::string ProcessProfile;
    // A background's particle effect (object template key).
    std::string ParticleEffectPrefab;
    bool CanBePurchased = true;
    bool UnlockedByDefault = false;
    bool IsPremium = false;
    int Cost = 1000;
    int SaleCost = 1000;

    void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) override;
};

}  // namespace Definitions
