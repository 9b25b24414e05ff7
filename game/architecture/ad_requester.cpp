/*
 * Takes one ad through the service's callbacks: a finished load starts the show, and the end of
 * the show or a failure gives the answer. The requester passes itself as listener to both the load
 * and the show, so it must be owned by a shared pointer. Every answer goes through Report, which
 * empties the stored callback before calling it.
 */
#include "game/architecture/ad_requester.h"

#include "game/common/debug_log.h"
#include "game/vocabulary/confirmation_window_data.h"
#include "game/vocabulary/player_port.h"
#include "platform/services/services.h"

namespace Architecture::Ads {

using Log = Extensions::DebugLog;

std::shared_ptr<AdRequester> AdRequester::Create(const std::string& adUnitID, Finished onFinished) {
    // The constructor is private, which rules out std::make_shared. The shared pointer must exist
    // before OnAdLoaded calls shared_from_this.
    std::shared_ptr<AdRequester> requester(new AdRequester());
    auto& ads = Platform::Services::Ads();
    // Here the callback runs before Create returns, so the caller does not hold the requester yet
    // when it gets its answer.
    if (!ads.IsInitialized()) {
        if (onFinished) onFinished(false);
        return requester;
    }
    requester->_adUnitID = adUnitID;
    ads.Load(adUnitID, requester);
    requester->AdFinished = std::move(onFinished);
    PlayerPort::Get().ShowLoadingSpinner();
    return requester;
}

void AdRequester::CloseSpinner() { PlayerPort::Get().HideLoadingSpinner(); }

std::string AdRequester::ErrorMessage(const std::string& errorName) { return errorName + " \n " + ERROR_TEXT; }

void AdRequester::ShowErrorPopup(const std::string& errorName) {
    UI::ConfirmationWindowData data;
    data.Header = ERROR_HEADER;
    data.Message = ErrorMessage(errorName);
    data.ConfirmationText = "Ok";
    PlayerPort::Get().ShowDialog(data);
}

void AdRequester::OnAdLoaded(const std::string& placement) {
    CloseSpinner();
    if (placement != _adUnitID) return;
    Platform::Services::Ads().Show(placement, shared_from_this());
}

// The requester gets its answer before the popup opens, so it does not wait for the player to
// dismiss the dialog.
void AdRequester::OnAdFailedToLoad(const std::string& placement, Platform::AdsLoadError error,
                                   const std::string& message) {
    CloseSpinner();
    Report(false);
    Log::LogWarning("Error loading ad " + placement + " : " + Platform::ToString(error) + " - " + message);
    ShowErrorPopup(Platform::ToString(error));
}

void AdRequester::OnShowFailure(const std::string& placement, Platform::AdsShowError error,
                                const std::string& message) {
    CloseSpinner();
    // The requester hears of the failure too, so a beetle or pickup waiting on the answer is released.
    Report(false);
    Log::LogWarning("Error showing ad " + placement + " : " + Platform::ToString(error) + " - " + message);
    ShowErrorPopup(Platform::ToString(error));
}

// Only a skipped ad counts as not watched; every other completion state reports true.
void AdRequester::OnShowComplete(const std::string&, Platform::AdsShowCompletionState state) {
    Report(state != Platform::AdsShowCompletionState::Skipped);
}

void AdRequester::Report(bool watched) {
    // One answer per request: a late or repeated report from the service reaches nobody.
    auto finished = std::move(AdFinished);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. This
    // happens before the call, so a callback that leads to another report finds nothing left to
    // call.
    AdFinished = nullptr;
    if (finished) finished(watched);
}

}  // namespace Architecture::Ads
