/*
 * Sets the contract between a game and an ads provider: requests go in through IAdsService, and
 * answers come back through the listener passed with the request. Load and show callbacks carry
 * the placement name, so one listener can serve several placements. Failures pair an enum, for
 * code to branch on, with a message text.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

enum class AdsInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class AdsLoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class AdsShowError {
    Unknown,
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError,
    Timeout,
};
// Unknown comes last here, unlike in the error enums, so a value-initialised state is Skipped.
enum class AdsShowCompletionState { Skipped, Completed, Unknown };

const char* ToString(AdsInitializationError error);
const char* ToString(AdsLoadError error);
const char* ToString(AdsShowError error);
const char* ToString(AdsShowCompletionState state);

// One group of privacy settings ("privacy", "user", "gdpr"...), applied to the service as a whole.
struct AdsMetaData {
    std::string Category;
    std::vector<std::pair<std::string, std::string>> Values;

    explicit AdsMetaData(std::string category) : Category(std::move(category)) {}
    // Appends without looking for the key, so setting one key twice leaves both pairs, in call
    // order.
    void Set(std::string key, std::string value) { Values.emplace_back(std::move(key), std::move(value)); }
};

class IAdsInitializationListener {
public:
    // Virtual, so that deleting a listener through this interface runs the derived destructor.
    virtual ~IAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdsInitializationError error, const std::string& message) = 0;
};

class IAdsLoadListener {
public:
    virtual ~IAdsLoadListener() = default;
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, AdsLoadError error, const std::string& message) = 0;
};

class IAdsShowListener {
public:
    virtual ~IAdsShowListener() = default;
    virtual void OnShowFailure(const std::string& placement, AdsShowError error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placement) = 0;
    virtual void OnShowClick(const std::string& placement) = 0;
    virtual void OnShowComplete(const std::string& placement, AdsShowCompletionState state) = 0;
};

// Rewarded video ads. Listeners are shared: the service keeps each one alive until it has made
// that listener's last call. Every call back arrives on the main thread, never inside the request.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode,
                            std::shared_ptr<IAdsInitializationListener> listener) = 0;
    // The placement comes by reference but the answer comes after the call has returned, so an
    // implementation has to keep its own copy of the name.
    virtual void Load(const std::string& placement, std::shared_ptr<IAdsLoadListener> listener) = 0;
    virtual void Show(const std::string& placement, std::shared_ptr<IAdsShowListener> listener) = 0;
    virtual void SetMetaData(const AdsMetaData& metaData) = 0;
};

}  // namespace Platform
