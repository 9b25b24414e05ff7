/*
 * Formats a span as clock text and drops whole days: 90061 seconds gives 01:01:01, and -5 gives
 * 00:00:05.
 */
#include "game/screens/creatures/countdown_text.h"

#include <cstdlib>

#include <fmt/format.h>

namespace UI {

std::string CountdownText(std::chrono::seconds span) {
    const long long total = std::llabs(static_cast<long long>(span.count()));
    return fmt::format("{:02}:{:02}:{:02}", (total / 3600) % 24, (total / 60) % 60, total % 60);
}

}  // namespace UI
