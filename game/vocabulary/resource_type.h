#pragma once

namespace Inventory {

// The wallet's currencies.
enum class ResourceType : int { None = 0, Currency = 1, UnlockCurrency = 2, PremiumCurrency = 3 };

}  // namespace Inventory
