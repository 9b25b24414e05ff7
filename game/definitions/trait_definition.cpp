/*
 * Turns a trait's Amount and a creature level into a bonus and its display line, both computed on
 * demand from the fields that ReadFields fills.
 */
#include "game/definitions/trait_definition.h"

#include <fmt/format.h>

#include "game/definitions/field_reader.h"
#include "game/definitions/number_text.h"
#include "game/definitions/statistic_extensions.h"

namespace Definitions {

// Amount is already in percent, so 2.5 at level 3 gives 7.5, shown with no further factor of 100.
float TraitDefinition::GetAdjustedStatistic(int level) const { return Amount * static_cast<float>(level); }

std::string TraitDefinition::GetDisplayString(int level) const {
    return fmt::format("+{0}% {1}", ToDefaultText(GetAdjustedStatistic(level)),
                       Statistics::StatisticExtensions::GetString(TargetStatistics));
}

void TraitDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    CoreDefinition::ReadFields(fields, resolver);
    const FieldReader reader(fields, resolver);
    reader.Read("TargetStatistics", TargetStatistics);
    reader.Read("Amount", Amount);
}

}  // namespace Definitions
