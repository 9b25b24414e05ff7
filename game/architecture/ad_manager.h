#pragma once

#include <memory>
#include <string>

#include "platform/services/ads_service.h"

namespace Architecture::Ads {

// Starts the rewarded-ads service once per run, after the age gate, with the stored privacy choices.
class AdManager : public Platform::IAdsInitializationListener, public std::enable_shared_from_this<AdManager> {
public:
    static constexpr const char* NO_ID = "NULL";

    // Held by a shared pointer (Engine::AdManager): the service keeps it as its listener.
    AdManager();

    void Initialise();
    const std::string& Id() const { return _id; }

    void OnInitializationComplete() override;
    void OnInitializationFailed(Platform::AdsInitializationError error, const std::string& message) override;

private:
    bool _testMode = false;
    std::string _androidID;
    std::string _id = NO_ID;
};

}  // namespace Architecture::Ads
