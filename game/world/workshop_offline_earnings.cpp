#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "game/architecture/remote_config/remote_config.h"
#include "game/common/time_manager.h"
#include "game/world/station.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"

namespace World {

void Workshop::UpdateLastOnlineTime() { _lastOnlineTime = ::Architecture::Core::TimeManager::LocalTime(); }

Platform::UtcTime Workshop::OfflineAwaySince() {
    // A mark more than a day ahead is a clock that was wrong, not time already paid: it would
    // hold back every return until the clock caught up.
    const auto now = ::Architecture::Core::TimeManager::LocalTime();
    if (_offlinePaidUntil > now + std::chrono::hours(24)) _offlinePaidUntil = now;
    return std::max(_lastOnlineTime, _offlinePaidUntil);
}

void Workshop::MarkOfflinePaid(Platform::UtcTime now) { _offlinePaidUntil = std::max(_offlinePaidUntil, now); }

int Workshop::GetBaseOfflineEarnings(int minutes) {
    std::int64_t rate = 0;
    for (const auto& station : GetSystem<WorldManager>()->OwnedStations()) {
        if (!station->TargetDefinition || !station->TargetDefinition->ItemProduct) continue;
        if (station->CurrentCreatureGuid.empty()) continue;
        rate += station->EarningsPerMinute(station->CurrentLevel);
    }
    const int divisible = ::Architecture::Core::RemoteConfig::Globals.OfflineEarningsDivisible;
    if (divisible == 0) return 0;
    const std::int64_t gold = static_cast<std::int64_t>(minutes) * rate / divisible;
    return static_cast<int>(
        std::clamp<std::int64_t>(gold, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace World
