#pragma once

#include "platform/services/custom_event.h"

namespace Architecture::GameAnalytics {

// A tutorial step was completed; steps count from 0.
class TutorialStepCompleted : public Platform::CustomEvent {
public:
    TutorialStepCompleted() : CustomEvent("tutorialStepCompleted") {}
    void SetTutorialStep(int step) { SetParameter("tutorialStep", step); }
};

}  // namespace Architecture::GameAnalytics
