/*
 * Turns the player's age and ads choice into metadata flags on the ads service. SetAdsAge handles
 * a fresh answer and stores it, while ApplyStoredChoices replays the stored answers on a later
 * run. Both share _appliedThisRun, which makes the replay do nothing once either has run.
 */
#include "game/architecture/ads_privacy.h"

#include "game/common/debug_log.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/player_prefs.h"
#include "platform/services/services.h"

namespace Architecture::Ads {

using Log = Extensions::DebugLog;

namespace {

void SetOne(const char* category, const char* key, const char* value) {
    Platform::AdsMetaData data(category);
    data.Set(key, value);
    Platform::Services::Ads().SetMetaData(data);
}

void RegisterReset() {
    // The static initialiser runs once, so repeated calls register a single reset.
    static const bool registered = (Platform::StaticResets::Register([] { AdsPrivacy::ResetForTests(); }), true);
    (void)registered;
}

}  // namespace

// The adult branch leaves the consent flags unset, because for adults gdpr consent comes from
// ApplyAdsChoice.
void AdsPrivacy::ApplyAge(bool underAge) {
    if (underAge) {
        SetOne("user", "nonbehavioral", "true");
        SetOne("privacy", "useroveragelimit", "false");
        SetOne("privacy", "consent", "false");
        SetOne("gdpr", "consent", "false");
    } else {
        SetOne("privacy", "useroveragelimit", "true");
        SetOne("user", "nonbehavioral", "false");
    }
}

void AdsPrivacy::ApplyAdsChoice(bool underAge) {
    // Under age, ads stay non-personalised whatever was chosen; a refusal holds for adults too.
    using Platform::PlayerPrefs;
    // With no stored choice the consent flag is left unset rather than sent as a refusal.
    if (underAge || !PlayerPrefs::HasKey(ALLOWS_ADS_KEY)) return;
    if (PlayerPrefs::GetInt(ALLOWS_ADS_KEY) > 0) {
        SetOne("gdpr", "consent", "true");
    } else {
        SetOne("user", "nonbehavioral", "true");
        SetOne("gdpr", "consent", "false");
    }
}

void AdsPrivacy::SetAdsAge(int age) {
    RegisterReset();
    // 17 is under age and 18 is not.
    const bool underAge = age < ADULT_AGE;
    ApplyAge(underAge);
    Platform::PlayerPrefs::SetInt(ALLOWS_ANALYTICS_KEY, underAge ? 0 : 1);
    Platform::PlayerPrefs::SetInt(UNDER_AGE_KEY, underAge ? 1 : 0);
    _appliedThisRun = true;
    Log::Log(underAge ? "Setting underage user, ads limited" : "Setting overage user");
}

void AdsPrivacy::ApplyStoredChoices() {
    RegisterReset();
    if (_appliedThisRun) return;
    _appliedThisRun = true;
    using Platform::PlayerPrefs;
    // Before the age has been answered nothing is known, so nothing is set.
    if (!PlayerPrefs::HasKey(UNDER_AGE_KEY)) return;
    const bool underAge = PlayerPrefs::GetInt(UNDER_AGE_KEY) > 0;
    ApplyAge(underAge);
    // Must follow ApplyAge, which sends nonbehavioral "false" for an adult; a stored refusal then
    // sends "true" as the later value.
    ApplyAdsChoice(underAge);
}

}  // namespace Architecture::Ads
