#pragma once

#include <string>

#include "game/screen_manager/popup.h"
#include "game/ui/generic_display_list_ui.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "platform/core/clock.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace World {
class ChallengeManager;
class Workshop;
}  // namespace World

namespace UI {

// The daily and the permanent challenges in two tabs, the closest to done on top; the daily tab
// counts down to the next set and offers, once a day, a new set for watching an ad.
class ChallengePopupUI : public ScreenManager::Popup, public IRequireConfirmation {
public:
    IDLE_TYPE_NAME("UI.ChallengePopupUI")

    static constexpr const char* AD_PLACEMENT = "CHALLENGEREFRESH";
    static constexpr const char* REFRESH_MESSAGE = "Watch an Ad to instantly refresh challenges?";

    Platform::Ref<GenericDisplayListUI> DailyChallengeListUI;
    Platform::Ref<GenericDisplayListUI> AchievementListUI;
    Platform::Ref<Platform::Button> DailyChallengesButton;
    Platform::Ref<Platform::Button> PermanentChallengesButton;
    Platform::Ref<Platform::Label> TimeRemainingLabel;
    Platform::Ref<Platform::GameObject> RefreshParent;
    Platform::Ref<Platform::Button> RefreshButton;

    void Open(const ScreenManager::ViewData& data) override;
    // Bound to the tab buttons and the refresh button.
    void OpenDailyChallenges();
    void OpenAchievements();
    void RefreshChallenges();
    void OnConfirmation() override;
    void OnCancellation() override {}

    // "hh:mm:ss" with the hours within the day; a passed time counts up again.
    static std::string FormatRemaining(Platform::UtcTime::duration remaining);

protected:
    void Start() override;
    void Update() override;

private:
    World::ChallengeManager* Challenges();
    World::Workshop* Workshop();
    void FillLists();
    void OnRefreshAd(bool completed);
    static void Reorder(GenericDisplayListUI& list);

    World::ChallengeManager* _challengeManager = nullptr;
    World::Workshop* _workshop = nullptr;
};

}  // namespace UI
