#pragma once

#include <memory>

#include "game/definitions/core_definition.h"
#include "game/definitions/stat_adjuster.h"
#include "game/definitions/station_definition.h"

namespace Definitions {

// A boost offered by a beetle on the workshop floor.
class GlobalBoostDefinition : public CoreDefinition {
public:
    IDLE_TYPE_NAME("Definitions.GlobalBoostDefinition")

    std::shared_ptr<Statistics::StatAdjuster> StatAdjuster;
    int DurationInSeconds = 0;
    // A station that must be built for it to be offered; none: always eligible.
    std::shared_ptr<StationDefinition> RequiresStation;

    void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) override;
};

}  // namespace Definitions
