/*
 * Analytics event sent under the name tutorialFinished, with no parameters of its own.
 */
#pragma once

#include "platform/services/custom_event.h"

namespace Architecture::GameAnalytics {

class TutorialFinished : public Platform::CustomEvent {
public:
    TutorialFinished() : CustomEvent("tutorialFinished") {}
};

}  // namespace Architecture::GameAnalytics
