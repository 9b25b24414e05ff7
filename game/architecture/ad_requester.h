#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/ads_service.h"

namespace Architecture::Ads {

// One rewarded-ad request from load to show to result: a spinner while it loads, an apology popup
// when it fails, and the requester's callback with whether the ad was watched.
class AdRequester : public Platform::IAdsLoadListener,
                    public Platform::IAdsShowListener,
                    public std::enable_shared_from_this<AdRequester> {
public:
    static constexpr const char* ERROR_HEADER = "Oops!";
    static constexpr const char* ERROR_TEXT = "Something went wrong fetching ads! Please try again later!";

    using Finished = std::function<void(bool)>;

    // Starts the request; with the ads service not started it reports false at once and shows nothing.
    static std::shared_ptr<AdRequester> Create(const std::string& adUnitID, Finished onFinished);

    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, Platform::AdsLoadError error,
                          const std::string& message) override;
    void OnShowFailure(const std::string& placement, Platform::AdsShowError error, const std::string& message) override;
    void OnShowStart(const std::string&) override {}
    void OnShowClick(const std::string&) override {}
    void OnShowComplete(const std::string& placement, Platform::AdsShowCompletionState state) override;

    Finished AdFinished;

    // The popup message for an error kind.
    static std::string ErrorMessage(const std::string& errorName);

private:
    AdRequester() = default;
    void Report(bool watched);
    static void CloseSpinner();
    static void ShowErrorPopup(const std::string& errorName);

    std::string _adUnitID;
};

}  // namespace Architecture::Ads
