#pragma once

#include <string>

#include "platform/runtime/game_object.h"

namespace UI {

class BigLoadingScreen;
class ConfirmationPopup;
class CreditPopup;
class HelpPopup;
class InfoPopup;
class RewardUIPopup;
class SmallLoadingScreen;
class TapGuard;
class UIParticleSpawner;

// Builds the shared dialogs as the scene holds them: each element on an always-active object whose
// first child "Root" (a full-screen rect with an alpha group) is what opening shows, with fields set
// and buttons bound.
class DialogTemplates {
public:
    // With the tap guard it raises when answered.
    static ConfirmationPopup* BuildConfirmationPopup(Platform::GameObject* canvas);
    static TapGuard* BuildTapGuard(Platform::GameObject* canvas);
    // Tapping anywhere closes it.
    static InfoPopup* BuildInfoPopup(Platform::GameObject* canvas);
    static HelpPopup* BuildHelpPopup(Platform::GameObject* canvas, const std::string& text);
    static CreditPopup* BuildCreditPopup(Platform::GameObject* canvas, const std::string& text);
    static BigLoadingScreen* BuildBigLoadingScreen(Platform::GameObject* canvas);
    static SmallLoadingScreen* BuildSmallLoadingScreen(Platform::GameObject* canvas);
    // Tapping anywhere closes it; slots line up in a row.
    static RewardUIPopup* BuildRewardUIPopup(Platform::GameObject* canvas);
    static Platform::GameObject* BuildRewardUISlot(Platform::GameObject* parent);
    // The four reward spray managers, each with two emitters of two particle systems.
    static UIParticleSpawner* BuildParticleSpawner(Platform::GameObject* canvas);

    static constexpr const char* TAP_HINT = "Tap to continue";
};

}  // namespace UI
