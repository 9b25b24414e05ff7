/*
 * Turns time spent away into a gold offer, with the workshop holding the time mark that both
 * directions share. Losing focus writes the mark and saves, while starting and regaining focus run
 * one common check that reads the mark, moves it forward and may open the gold screen.
 */
#include "game/world/offline_manager.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/common/debug_log.h"
#include "game/common/helper.h"
#include "game/vocabulary/player_port.h"
#include "game/vocabulary/screen_names.h"
#include "game/vocabulary/view_data.h"
#include "game/world/workshop.h"
#include "platform/core/clock.h"

namespace World {

namespace {

// Offers below this are not worth a popup.
constexpr int MIN_OFFERED_GOLD = 10;

}  // namespace

::Architecture::IArchitecture* OfflineManager::GetArchitecture() const { return ::Architecture::Engine::Interface(); }

// Caches the system on first success; a failed lookup leaves null and is tried again on the next
// call.
World::Workshop* OfflineManager::Workshop() {
    if (!_workshop) {
        auto* architecture = GetArchitecture();
        _workshop = architecture ? architecture->GetSystem<World::Workshop>() : nullptr;
    }
    return _workshop;
}

void OfflineManager::Start() { CheckOfflineEarnings(); }

void OfflineManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        CheckOfflineEarnings();
        return;
    }
    // The stamp comes before the save, so the save runs with the new time already set.
    if (auto* workshop = Workshop()) workshop->UpdateLastOnlineTime();
    // Progress since the last save would otherwise be lost if the app is killed in the background.
    ::Architecture::Core::Helper::SaveGame();
}

int OfflineManager::CheckOfflineEarnings() {
    auto* workshop = Workshop();
    if (!workshop || !workshop->HasCompletedTutorial) return 0;
    const auto& settings = ::Architecture::Core::RemoteConfig::Globals;
    const auto now = Platform::Clock::UtcNow();
    const auto away = now - workshop->OfflineAwaySince();
    // Marked before the limits are tested, so the same absence is not counted twice, and one too
    // short or too poor for an offer is used up too.
    workshop->MarkOfflinePaid(now);
    // duration_cast truncates toward zero; a clock set back gives a negative count.
    long long minutes = std::chrono::duration_cast<std::chrono::minutes>(away).count();
    minutes = std::min<long long>(minutes, settings.MaxAwayTimeInMinutes);
    // The lower limit is exclusive: with a minimum of 5, exactly 5 minutes gives nothing and 6
    // gives an offer. Negative counts fall out here too if the minimum is zero or more.
    if (minutes <= settings.MinAwayTimeInMinutes) return 0;
    const int m = static_cast<int>(minutes);
    const int gold = workshop->GetBaseOfflineEarnings(m);
    ::Architecture::Extensions::DebugLog::Log<OfflineManager>(
        fmt::format("Offline for {0}, earning {1} gold", m, gold));
    if (gold < MIN_OFFERED_GOLD) return 0;
    ::Architecture::PlayerPort::Get().OpenScreen(ScreenManager::ScreenNames::IDLE_GOLD, ScreenManager::ViewData(gold));
    return gold;
}

}  // namespace World
