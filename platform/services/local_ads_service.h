#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/object.h"
#include "platform/services/ads_service.h"

namespace Platform {

class LocalAdOverlay;

// Ads on a desktop: every placement loads, and showing one puts up a short overlay with a countdown
// (LocalAdOverlay). One ad shows at a time.
class LocalAdsService : public IAdsService, public std::enable_shared_from_this<LocalAdsService> {
public:
    static constexpr double DEFAULT_DURATION_SECONDS = 5;

    // Made shared (std::make_shared): answers in flight check that the service still exists.
    explicit LocalAdsService(double durationSeconds = DEFAULT_DURATION_SECONDS) : _duration(durationSeconds) {}

    // In a window the player closes the ad; headless it completes at the end of its countdown.
    void SetWaitForClose(bool wait) { _waitForClose = wait; }

    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return _initialized; }
    void Initialize(const std::string& gameId, bool testMode,
                    std::shared_ptr<IAdsInitializationListener> listener) override;
    void Load(const std::string& placement, std::shared_ptr<IAdsLoadListener> listener) override;
    void Show(const std::string& placement, std::shared_ptr<IAdsShowListener> listener) override;
    void SetMetaData(const AdsMetaData& metaData) override { _metaData.push_back(metaData); }

    const std::vector<AdsMetaData>& MetaData() const { return _metaData; }
    bool IsShowing() const { return _overlay.Get() != nullptr; }

private:
    double _duration;
    bool _waitForClose = false;
    bool _initialized = false;
    bool _initializing = false;
    std::multiset<std::string> _loaded;
    std::vector<AdsMetaData> _metaData;
    Ref<LocalAdOverlay> _overlay;
};

}  // namespace Platform
