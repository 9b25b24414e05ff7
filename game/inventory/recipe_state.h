#pragma once

namespace Inventory {

// Where a crafting order stands; saved as its number.
enum class RecipeState : int { Building = 0, CollectingResources = 1, InProgress = 2, Completed = 3 };

}  // namespace Inventory
