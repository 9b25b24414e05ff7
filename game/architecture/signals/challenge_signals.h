/*
 * Two signals that carry tracked game statistics to their listeners, one value or a whole vector
 * per dispatch.
 */
#pragma once

#include <vector>

#include "game/architecture/signals/signal.h"
#include "game/vocabulary/tracked_game_stat.h"

namespace Architecture::Signals {

class SendChallengeStatistic : public Signal<World::TrackedGameStat> {};
class SendChallengeStatisticList : public Signal<std::vector<World::TrackedGameStat>> {};

}  // namespace Architecture::Signals
