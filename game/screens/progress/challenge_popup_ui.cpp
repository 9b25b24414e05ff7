/*
 * Shows the daily and permanent challenge lists as two tabs, one visible at a time, and runs the
 * ad-based renewal of the daily set. An opening refills both lists from the manager before a tab
 * sorts and shows its rows. A renewal goes from RefreshChallenges through the confirmation to
 * OnConfirmation and, after the ad, to OnRefreshAd; the last two both test
 * HasRefreshedChallengesToday in the workshop. Update keeps the countdown text current while the
 * popup is open.
 */
#include "game/screens/progress/challenge_popup_ui.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "game/architecture/engine.h"
#include "game/common/helper.h"
#include "game/common/time_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/hud/hud_time_format.h"
#include "game/ui/rows/challenge_list_display_ui.h"
#include "game/world/challenge_manager.h"
#include "game/world/workshop.h"

namespace UI {

World::ChallengeManager* ChallengePopupUI::Challenges() {
    if (!_challengeManager) _challengeManager = Architecture::Engine::Interface()->GetSystem<World::ChallengeManager>();
    return _challengeManager;
}

World::Workshop* ChallengePopupUI::Workshop() {
    if (!_workshop) _workshop = Architecture::Engine::Interface()->GetSystem<World::Workshop>();
    return _workshop;
}

void ChallengePopupUI::Start() { FillLists(); }

void ChallengePopupUI::FillLists() {
    auto* challenges = Challenges();
    if (!challenges) return;
    if (auto* daily = DailyChallengeListUI.Get())
        daily->SetList<World::Challenge>(challenges->DailyChallenges, false, {});
    if (auto* permanent = AchievementListUI.Get())
        permanent->SetList<World::Challenge>(challenges->PermanentChallenges, false, {});
}

void ChallengePopupUI::Open(const ScreenManager::ViewData& data) {
    ScreenManager::UIElement::Open(data);
    // The manager replaces the daily set at its reset time; the rows follow it on every opening.
    FillLists();
    // Comes after FillLists, since the tab sorts the rows the list holds at that moment.
    OpenDailyChallenges();
}

// Sorts ascending, then moves each row to the front in turn, so the last one moved ends on top.
// Progress 0.2, 0.9, 0.5 is sorted to 0.2, 0.5, 0.9 and shown as 0.9, 0.5, 0.2. Among equal rows
// the one tracked later ends up higher.
void ChallengePopupUI::Reorder(GenericDisplayListUI& list) {
    std::vector<ChallengeListDisplayUI*> rows;
    for (auto* row : list.Tracked())
        if (auto* challenge = dynamic_cast<ChallengeListDisplayUI*>(row)) rows.push_back(challenge);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->Progress() < b->Progress(); });
    for (auto* row : rows) row->GetGameObject()->SetAsFirstSibling();
}

void ChallengePopupUI::OpenDailyChallenges() {
    if (auto* daily = DailyChallengeListUI.Get()) {
        Reorder(*daily);
        daily->RefreshList();
        daily->GetGameObject()->SetActive(true);
    }
    if (auto* permanent = AchievementListUI.Get()) permanent->GetGameObject()->SetActive(false);
    if (auto* parent = RefreshParent.Get()) parent->SetActive(true);
    const auto* workshop = Workshop();
    // Without a workshop the daily limit can't be read, so the button stays disabled.
    if (auto* refresh = RefreshButton.Get())
        refresh->SetInteractable(workshop && !workshop->HasRefreshedChallengesToday);
    if (auto* tab = DailyChallengesButton.Get()) tab->SetInteractable(false);
    if (auto* tab = PermanentChallengesButton.Get()) tab->SetInteractable(true);
}

void ChallengePopupUI::OpenAchievements() {
    if (auto* permanent = AchievementListUI.Get()) {
        Reorder(*permanent);
        permanent->RefreshList();
        permanent->GetGameObject()->SetActive(true);
    }
    if (auto* daily = DailyChallengeListUI.Get()) daily->GetGameObject()->SetActive(false);
    if (auto* parent = RefreshParent.Get()) parent->SetActive(false);
    if (auto* tab = DailyChallengesButton.Get()) tab->SetInteractable(true);
    if (auto* tab = PermanentChallengesButton.Get()) tab->SetInteractable(false);
}

void ChallengePopupUI::RefreshChallenges() {
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
        ScreenManager::ViewData(ConfirmationWindowData{"", REFRESH_MESSAGE, nullptr, "Yes", "No", this}));
}

void ChallengePopupUI::OnConfirmation() {
    const auto* workshop = Workshop();
    // The button's state is not the only guard: the refresh is once a day.
    if (!workshop || workshop->HasRefreshedChallengesToday) return;
    // The popup may be gone when the ad ends, so the callback holds a Ref and tests it.
    Platform::Ref<ChallengePopupUI> self(this);
    Architecture::Core::Helper::RequestRewardedAd(AD_PLACEMENT, [self](bool completed) {
        if (auto* popup = self.Get()) popup->OnRefreshAd(completed);
    });
    FillLists();
}

// The flag is tested again because the ad takes time: if two requests were started, the first to
// complete sets it and the second changes nothing.
void ChallengePopupUI::OnRefreshAd(bool completed) {
    auto* challenges = Challenges();
    auto* workshop = Workshop();
    if (!completed || !challenges || !workshop || workshop->HasRefreshedChallengesToday) return;
    challenges->RefreshDailyTasks();
    // Set before OpenDailyChallenges, which reads it to disable the refresh button.
    workshop->HasRefreshedChallengesToday = true;
    Architecture::Core::Helper::SaveGame();
    FillLists();
    OpenDailyChallenges();
}

std::string ChallengePopupUI::FormatRemaining(Platform::UtcTime::duration remaining) {
    return HudTimeFormat::Countdown(std::chrono::duration_cast<Platform::Milliseconds>(remaining));
}

void ChallengePopupUI::Update() {
    if (!IsOpen()) return;
    auto* challenges = Challenges();
    auto* label = TimeRemainingLabel.Get();
    if (!challenges || !label) return;
    // The difference turns negative once the reset time has passed.
    label->SetText(FormatRemaining(challenges->ResetTime - Architecture::Core::TimeManager::LocalTime()));
}

}  // namespace UI
