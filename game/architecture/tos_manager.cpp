/*
 * Shows the privacy screen and stores its answers as player preferences. Open puts the stored
 * choices into the toggles before the root appears; AcceptAndClose writes them back, saves and
 * hides the root. OpenAwaitClose waits frame by frame until the root is hidden or gone, so Close
 * also ends that wait.
 */
#include "game/architecture/tos_manager.h"

#include "game/architecture/service_settings.h"
#include "platform/persistence/player_prefs.h"
#include "platform/runtime/game_object.h"
#include "platform/services/services.h"

namespace Architecture::Core {

bool TOSManager::IsAllowed(const char* key) {
    // HasKey separates an unset key from a stored 0: the first gives true, the second false.
    return !Platform::PlayerPrefs::HasKey(key) || Platform::PlayerPrefs::GetInt(key) > 0;
}

void TOSManager::Open() {
    if (auto* toggle = AdsSectionToggle.Switch()) toggle->SetValue(IsAllowed(ALLOWS_ADS_KEY));
    if (auto* toggle = AnalyticsToggle.Switch()) toggle->SetValue(IsAllowed(ALLOWS_ANALYTICS_KEY));
    if (auto* root = Root.Get()) root->SetActive(true);
}

Platform::Routine TOSManager::OpenAwaitClose() {
    if (auto* root = Root.Get()) root->SetActive(true);
    // Root is asked again on each pass because the object may be destroyed between frames.
    while (auto* root = Root.Get()) {
        if (!root->ActiveSelf()) break;
        co_await Platform::NextFrame();
    }
}

void TOSManager::Close() {
    if (auto* root = Root.Get()) root->SetActive(false);
}

void TOSManager::AcceptAndClose() {
    using Platform::PlayerPrefs;
    const auto* ads = AdsSectionToggle.Switch();
    const auto* analytics = AnalyticsToggle.Switch();
    // A missing toggle counts as a refusal and stores 0, so IsAllowed then answers false, unlike
    // for a key never written.
    const bool allowsAds = ads && ads->Value();
    const bool allowsAnalytics = analytics && analytics->Value();
    PlayerPrefs::SetInt(ALLOWS_ADS_KEY, allowsAds ? 1 : 0);
    PlayerPrefs::SetInt(ALLOWS_ANALYTICS_KEY, allowsAnalytics ? 1 : 0);
    if (allowsAnalytics) Platform::Services::Analytics().StartDataCollection();
    PlayerPrefs::SetInt(SHOWN_KEY, 1);
    // The choices must survive a quit before the next save.
    PlayerPrefs::Save();
    Close();
}

void TOSManager::OpenPrivacy() { Platform::Services::Links().Open(ServiceSettings::Get().PrivacyPolicyUrl); }

void TOSManager::OpenTerms() { Platform::Services::Links().Open(ServiceSettings::Get().TermsUrl); }

void TOSManager::OpenAnalyticsPrivacy() {
    Platform::Services::Links().Open(Platform::Services::Analytics().PrivacyUrl());
}

}  // namespace Architecture::Core
