/*
 * Asks the player for a store review, with the store page as the fallback. Start requests the
 * review info ahead of time, a RequestInAppReview signal shows the question, and OnConfirmation
 * starts LaunchReview, which uses up the stored info. LaunchReview prepares the info itself when
 * none is there.
 */
#include "game/architecture/in_app_review_manager.h"

#include "game/architecture/service_settings.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/vocabulary/confirmation_window_data.h"
#include "game/vocabulary/player_port.h"
#include "platform/persistence/player_prefs.h"
#include "platform/services/services.h"

namespace Architecture::Core {

using Signals::RequestInAppReview;
using Signals::SignalRegistry;

// Without force a failed request stays silent, so the store page does not open by itself at
// start-up.
void InAppReviewManager::Start() { _preparationRoutine = StartCoroutine(InitReview(false)); }

void InAppReviewManager::OnEnable() {
    SignalRegistry::Get<RequestInAppReview>().AddListener(this, &InAppReviewManager::RequestReview);
}

void InAppReviewManager::OnDisable() {
    SignalRegistry::Get<RequestInAppReview>().RemoveListener(this, &InAppReviewManager::RequestReview);
}

void InAppReviewManager::RequestReview() {
    UI::ConfirmationWindowData data;
    data.Header = "Hi Brewkin!";
    data.Message =
        "Thank you for being a part of the magic. A kind review would help us brew even more enchantment <3\n"
        "Yes opens the game's page in the store.";
    data.ConfirmationText = "Yes!";
    data.CancellationText = "No";
    data.Notifier = this;
    ::Architecture::PlayerPort::Get().ShowDialog(data);
}

void InAppReviewManager::OnConfirmation() {
    // The key is set without waiting for the launch, so it records that the player agreed, not
    // that a review was shown.
    StartCoroutine(LaunchReview());
    Platform::PlayerPrefs::SetInt(DID_REVIEW_KEY, 1);
}

void InAppReviewManager::StartReviewImmediately() { OnConfirmation(); }

void InAppReviewManager::DirectlyOpen() {
    const auto& settings = ServiceSettings::Get();
    Platform::Services::Links().Open(settings.StoreAppPageUrl + settings.ApplicationId);
}

Platform::Routine InAppReviewManager::InitReview(bool force) {
    _reviewManager = true;
    Platform::WaitForTask request(Platform::Services::Review().RequestReviewFlow());
    const auto result = co_await request;
    if (result.Error == Platform::ReviewError::NoError && result.Info) {
        _playReviewInfo = result.Info;
    } else if (force) {
        DirectlyOpen();
    }
}

Platform::Routine InAppReviewManager::LaunchReview() {
    if (!_playReviewInfo) {
        // Stops a preparation still under way, so that only the forced one, which opens the store
        // page on failure, writes the info.
        if (_preparationRoutine.IsRunning()) _preparationRoutine.Stop();
        _preparationRoutine = StartCoroutine(InitReview(true));
        co_await Platform::WaitForRoutine(_preparationRoutine);
        // Still no info means InitReview has already opened the store page, so there is nothing
        // left to launch.
        if (!_playReviewInfo) co_return;
    }
    const auto info = *_playReviewInfo;
    Platform::WaitForTask launch(Platform::Services::Review().LaunchReviewFlow(info));
    const auto error = co_await launch;
    // The info serves one launch, successful or not; the next LaunchReview requests a new one.
    _playReviewInfo.reset();
    if (error != Platform::ReviewError::NoError) DirectlyOpen();
}

}  // namespace Architecture::Core
