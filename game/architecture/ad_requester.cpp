/*
 * Carries one ad through the ads service by being the listener of both its load and its show.
 * Create starts the load and opens the spinner, OnAdLoaded closes it and starts the show, and the
 * show's completion or failure ends the request. Each of these endings goes through Report, which
 * hands the result to the stored callback and forgets it.
 */
#include "game/architecture/ad_requester.h"

#include "game/common/debug_log.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/confirmation_window_data.h"
#include "game/ui/small_loading_screen.h"
#include "platform/services/services.h"

namespace Architecture::Ads {

using Log = Extensions::DebugLog;

std::shared_ptr<AdRequester> AdRequester::Create(const std::string& adUnitID, Finished onFinished) {
    // The constructor is private, so std::make_shared cannot be used. Shared ownership is
    // required, because OnAdLoaded calls shared_from_this.
    std::shared_ptr<AdRequester> requester(new AdRequester());
    auto& ads = Platform::Services::Ads();
    if (!ads.IsInitialized()) {
        // An empty callback is allowed. The requester returned here keeps no callback and no unit
        // id, since the answer has already been given.
        if (onFinished) onFinished(false);
        return requester;
    }
    requester->_adUnitID = adUnitID;
    ads.Load(adUnitID, requester);
    requester->AdFinished = std::move(onFinished);
    ScreenManager::ViewManager::OpenPopup<UI::SmallLoadingScreen>(ScreenManager::ViewData());
    return requester;
}

void AdRequester::CloseSpinner() { ScreenManager::ViewManager::ClosePopup<UI::SmallLoadingScreen>(); }

std::string AdRequester::ErrorMessage(const std::string& errorName) {
    return errorName + " \n " + ERROR_TEXT;
}

void AdRequester::ShowErrorPopup(const std::string& errorName) {
    UI::ConfirmationWindowData data;
    data.Header = ERROR_HEADER;
    data.Message = ErrorMessage(errorName);
    data.ConfirmationText = "Ok";
    ScreenManager::ViewManager::OpenPopup<UI::ConfirmationPopup>(ScreenManager::ViewData(data));
}

void AdRequester::OnAdLoaded(const std::string& placement) {
    CloseSpinner();
    if (placement != _adUnitID) return;
    Platform::Services::Ads().Show(placement, shared_from_this());
}

void AdRequester::OnAdFailedToLoad(const std::string& placement, Platform::AdsLoadError error,
                                   const std::string& message) {
    CloseSpinner();
    // The callback runs before the error popup is opened, so whatever it does to the screens comes
    // first.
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

void AdRequester::OnShowComplete(const std::string&, Platform::AdsShowCompletionState state) {
    // Only Skipped counts as not watched; every other completion state reports true.
    Report(state != Platform::AdsShowCompletionState::Skipped);
}

void AdRequester::Report(bool watched) {
    // One answer per request: a late or repeated report from the service reaches nobody.
    auto finished = std::move(AdFinished);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    // This happens before the call, so a callback that leads back into Report finds nothing to run
    // a second time.
    AdFinished = nullptr;
    if (finished) finished(watched);
}

}  // namespace Architecture::Ads
