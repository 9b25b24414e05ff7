/*
 * Holds the challenge lists and the time of the next daily change, fed by statistic signals and by
 * the second tick. Initialise must come before Load, since it clears both lists. Whether a daily
 * challenge tied to a station may be drawn is decided by a replaceable test, which lets the
 * manager run without a grid.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/architecture/a_system.h"
#include "game/architecture/signals/signal.h"
#include "game/definitions/challenge_definition.h"
#include "game/definitions/daily_challenge_definition.h"
#include "game/definitions/permanent_challenge_definition.h"
#include "game/definitions/station_definition.h"
#include "game/vocabulary/i_persistent.h"
#include "game/vocabulary/i_tick.h"
#include "game/vocabulary/tracked_game_stat.h"
#include "game/world/challenge.h"
#include "platform/core/clock.h"

namespace World {

using ChallengeList = std::vector<std::shared_ptr<Challenge>>;

// The daily list, replaced every day, and the permanent list; counts game events for both.
class ChallengeManager : public ::Architecture::ASystem,
                         public ::Architecture::IPersistent,
                         public ::Architecture::ITick {
public:
    IDLE_TYPE_NAME("World.ChallengeManager")

    // Whether a station of this definition stands on the grid.
    using StationBuiltTest = std::function<bool(const Definitions::StationDefinition&)>;

    void Initialise() override;
    void Save(const Platform::SaveFileSettings& settings) override;
    void Load(const Platform::SaveFileSettings& settings) override;
    void OnSecondTick() override;
    void OnMinuteTick() override;

    void TrackStat(TrackedGameStat obj);
    void TrackStat(const std::vector<TrackedGameStat>& gameStats);
    // Returns a reference to the member list, so its contents change with the next refresh or
    // load; copy it to keep a snapshot.
    const ChallengeList& RefreshDailyTasks();
    bool HasUncollectedChallenges() const;
    const ChallengeList& DefaultChallenges();
    const ChallengeList& InitialisePermanentChallenges();

    // Takes effect from the next draw; challenges already in the daily list are not tested again.
    void SetStationBuiltTest(StationBuiltTest test) { _stationBuilt = std::move(test); }

    // Public and shared by pointer: code that changes an entry directly has to announce it itself,
    // as no signal is tied to the list.
    ChallengeList DailyChallenges;
    ChallengeList PermanentChallenges;
    Platform::UtcTime ResetTime{};

private:
    bool IsOffered(const Definitions::DailyChallengeDefinition& definition) const;
    std::string Key(const char* name) const;

    // While empty, daily challenges that require a station are not offered.
    StationBuiltTest _stationBuilt;
    ::Architecture::Signals::Subscription _statListener;
    ::Architecture::Signals::Subscription _statListListener;
};

}  // namespace World
