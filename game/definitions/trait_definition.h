#pragma once

#include <string>

#include "game/definitions/core_definition.h"
#include "game/definitions/statistic.h"

namespace Definitions {

// A creature trait: one statistic raised by Amount percent per creature level.
class TraitDefinition : public CoreDefinition {
public:
    IDLE_TYPE_NAME("Definitions.TraitDefinition")

    Statistics::Statistic TargetStatistics = Statistics::Statistic::None;
    float Amount = 0.0f;

    // Amount x level, single precision.
    float GetAdjustedStatistic(int level) const;
    // "+7.5% Production of Ether".
    std::string GetDisplayString(int level) const;

    void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) override;
};

}  // namespace Definitions
