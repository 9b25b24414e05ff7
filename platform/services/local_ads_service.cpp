#include "platform/services/local_ads_service.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/runtime/main_thread_queue.h"
#include "platform/services/local_ad_overlay.h"

namespace Platform {

void LocalAdsService::Initialize(const std::string& gameId, bool testMode,
                                 std::shared_ptr<IAdsInitializationListener> listener) {
    (void)testMode;
    if (_initialized || _initializing) return;
    if (gameId.empty()) {
        MainThreadQueue::Post([listener] {
            if (listener)
                listener->OnInitializationFailed(AdsInitializationError::InvalidArgument, "No game identifier");
        });
        return;
    }
    _initializing = true;
    MainThreadQueue::Post([weak = weak_from_this(), listener] {
        auto self = weak.lock();
        if (!self) return;
        self->_initializing = false;
        self->_initialized = true;
        if (listener) listener->OnInitializationComplete();
    });
}

void LocalAdsService::Load(const std::string& placement, std::shared_ptr<IAdsLoadListener> listener) {
    if (!_initialized) {
        MainThreadQueue::Post([placement, listener] {
            if (listener)
                listener->OnAdFailedToLoad(placement, AdsLoadError::InitializeFailed, "Ads are not initialised");
        });
        return;
    }
    MainThreadQueue::Post([weak = weak_from_this(), placement, listener] {
        auto self = weak.lock();
        if (!self) return;
        self->_loaded.insert(placement);
        if (listener) listener->OnAdLoaded(placement);
    });
}

void LocalAdsService::Show(const std::string& placement, std::shared_ptr<IAdsShowListener> listener) {
    // Captures only the placement and the listener, so a failure can be delivered without the
    // service still existing.
    auto fail = [placement, listener](AdsShowError error, const char* message) {
        MainThreadQueue::Post([placement, listener, error, message] {
            if (listener) listener->OnShowFailure(placement, error, message);
        });
    };
    if (!_initialized) return fail(AdsShowError::NotInitialized, "Ads are not initialised");
    if (IsShowing()) return fail(AdsShowError::AlreadyShowing, "An ad is already showing");
    const auto loaded = _loaded.find(placement);
    if (loaded == _loaded.end()) return fail(AdsShowError::NotReady, "The placement is not loaded");
    // Erasing by iterator takes away one load; erasing by name would drop every load of this
    // placement.
    _loaded.erase(loaded);

    Log::Write(LogLevel::Info, "Showing local ad " + placement);
    _overlay = LocalAdOverlay::Create(placement, _duration, _waitForClose,
                                      [placement, listener](AdsShowCompletionState state) {
                                          if (listener) listener->OnShowComplete(placement, state);
                                      });
    MainThreadQueue::Post([placement, listener] {
        if (listener) listener->OnShowStart(placement);
    });
}

}  // namespace Platform
