/*
 * Passes an event straight on to the analytics service, keeping no copy here.
 */
#include "game/architecture/game_analytics/game_events.h"

#include "platform/services/services.h"

namespace Architecture::GameAnalytics {

void Record(const Platform::CustomEvent& event) { Platform::Services::Analytics().RecordEvent(event); }

}  // namespace Architecture::GameAnalytics
