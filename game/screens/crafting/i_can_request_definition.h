#pragma once

#include <memory>

#include "game/definitions/item_definition.h"

namespace Inventory {

// Receives the item the player picked in the ingredient picker.
class ICanRequestDefinition {
public:
    virtual ~ICanRequestDefinition() = default;
    virtual void OnDefinitionFetched(const std::shared_ptr<Definitions::ItemDefinition>& item) = 0;
};

}  // namespace Inventory
