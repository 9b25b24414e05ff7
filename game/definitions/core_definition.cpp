#include "game/definitions/core_definition.h"

namespace Definitions {

void CoreDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    IsEnabled = fields.value("IsEnabled", IsEnabled);
    DisplayName = fields.value("DisplayName", DisplayName);
    FlavourText = fields.value("FlavourText", FlavourText);
    RollWeight = fields.value("RollWeight", RollWeight);
    if (auto it = fields.find("DisplaySprite"); it != fields.end() && it->is_string())
        DisplaySprite = resolver.ResolveSprite(it->get<std::string>());
}

}  // namespace Definitions
