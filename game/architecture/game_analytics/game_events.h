#pragma once

#include "platform/services/custom_event.h"

namespace Architecture::GameAnalytics {

// Declared with the events; carries nothing.
class GameEvents {};

// Hands an event to the analytics service at once; the service keeps it only while collecting.
void Record(const Platform::CustomEvent& event);

}  // namespace Architecture::GameAnalytics
