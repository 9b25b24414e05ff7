#pragma once

#include "platform/services/custom_event.h"

namespace Architecture::GameAnalytics {

// The workshop reached a new level.
class WorkShopLevelUp : public Platform::CustomEvent {
public:
    WorkShopLevelUp() : CustomEvent("workshopLeveledUp") {}
    void SetWorkshopLevel(int level) { SetParameter("workshopLevel", level); }
};

}  // namespace Architecture::GameAnalytics
