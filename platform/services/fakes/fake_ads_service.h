#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/main_thread_queue.h"
#include "platform/services/ads_service.h"

namespace Platform {

// Scripted ads: each load and show takes the next queued reply, else the standing one. A reply that
// never comes keeps its listener in Pending until the test settles it. Calls and metadata are recorded.
class FakeAdsService : public IAdsService, public std::enable_shared_from_this<FakeAdsService> {
public:
    enum class InitializeReply { Completes, Fails, Never };
    enum class LoadReply { Loaded, LoadsOtherPlacement, Fails, Never };
    // A shown ad reports its start and a click before its completion state.
    enum class ShowReply { Completed, Skipped, Unknown, Fails, Never };

    struct PendingShow {
        std::string Placement;
        std::shared_ptr<IAdsShowListener> Listener;
    };
    struct PendingLoad {
        std::string Placement;
        std::shared_ptr<IAdsLoadListener> Listener;
    };

    // Changes what IsSupported reports and nothing else; the other calls answer the same way when
    // it is false.
    bool Supported = true;
    InitializeReply Initialization = InitializeReply::Completes;
    std::deque<LoadReply> LoadReplies;
    LoadReply StandingLoad = LoadReply::Loaded;
    std::deque<ShowReply> ShowReplies;
    ShowReply StandingShow = ShowReply::Completed;
    AdsLoadError LoadFailure = AdsLoadError::NoFill;
    AdsShowError ShowFailure = AdsShowError::VideoPlayerError;

    std::vector<std::string> Calls;
    std::vector<AdsMetaData> MetaData;
    // No method here empties this list, so a test settles a load by calling the stored listener
    // itself.
    std::vector<PendingLoad> PendingLoads;
    std::vector<PendingShow> PendingShows;
    std::shared_ptr<IAdsInitializationListener> PendingInitialization;

    bool IsSupported() const override { return Supported; }
    bool IsInitialized() const override { return _initialized; }
    // Marks the service started without a listener, as if a previous start had succeeded.
    void MarkInitialized() { _initialized = true; }

    void Initialize(const std::string& gameId, bool testMode,
                    std::shared_ptr<IAdsInitializationListener> listener) override {
        Calls.push_back("Initialize " + gameId + (testMode ? " test" : ""));
        switch (Initialization) {
            case InitializeReply::Completes:
                // Held by a shared pointer: an answer still queued when a test swaps the fake finds it gone.
                MainThreadQueue::Post([weak = weak_from_this(), listener] {
                    auto self = weak.lock();
                    if (!self) return;
                    self->_initialized = true;
                    if (listener) listener->OnInitializationComplete();
                });
                break;
            case InitializeReply::Fails:
                MainThreadQueue::Post([listener] {
                    if (listener)
                        listener->OnInitializationFailed(AdsInitializationError::InternalError, "scripted failure");
                });
                break;
            case InitializeReply::Never: PendingInitialization = listener; break;
        }
    }

    void Load(const std::string& placement, std::shared_ptr<IAdsLoadListener> listener) override {
        Calls.push_back("Load " + placement);
        const LoadReply reply = Take(LoadReplies, StandingLoad);
        // Read now rather than when the answer runs, so changing LoadFailure after the call
        // affects later loads but not this one.
        const AdsLoadError error = LoadFailure;
        switch (reply) {
            case LoadReply::Loaded:
                MainThreadQueue::Post([placement, listener] { listener->OnAdLoaded(placement); });
                break;
            case LoadReply::LoadsOtherPlacement:
                // Reports a fixed name in place of the requested one, which lets a test see how a
                // listener treats an answer for another placement.
                MainThreadQueue::Post([listener] { listener->OnAdLoaded("OTHER_PLACEMENT"); });
                break;
            case LoadReply::Fails:
                MainThreadQueue::Post([placement, listener, error] {
                    listener->OnAdFailedToLoad(placement, error, "scripted load failure");
                });
                break;
            case LoadReply::Never: PendingLoads.push_back({placement, listener}); break;
        }
    }

    void Show(const std::string& placement, std::shared_ptr<IAdsShowListener> listener) override {
        Calls.push_back("Show " + placement);
        const ShowReply reply = Take(ShowReplies, StandingShow);
        const AdsShowError error = ShowFailure;
        // All three callbacks run in one posted item, so no other queued work can come between
        // start, click and completion.
        auto complete = [placement, listener](AdsShowCompletionState state) {
            MainThreadQueue::Post([placement, listener, state] {
                listener->OnShowStart(placement);
                listener->OnShowClick(placement);
                listener->OnShowComplete(placement, state);
            });
        };
        switch (reply) {
            case ShowReply::Completed: complete(AdsShowCompletionState::Completed); break;
            case ShowReply::Skipped: complete(AdsShowCompletionState::Skipped); break;
            case ShowReply::Unknown: complete(AdsShowCompletionState::Unknown); break;
            case ShowReply::Fails:
                MainThreadQueue::Post([placement, listener, error] {
                    listener->OnShowFailure(placement, error, "scripted show failure");
                });
                break;
            case ShowReply::Never: PendingShows.push_back({placement, listener}); break;
        }
    }

    void SetMetaData(const AdsMetaData& metaData) override { MetaData.push_back(metaData); }

    // Answers the shows that were never answered.
    void CompletePendingShows(AdsShowCompletionState state) {
        for (auto& pending : std::exchange(PendingShows, {}))
            pending.Listener->OnShowComplete(pending.Placement, state);
    }

private:
    template <class R>
    static R Take(std::deque<R>& queue, R standing) {
        // With a queue of Fails, Never and a standing Loaded, three calls get Fails, Never and
        // Loaded, and later calls keep getting Loaded.
        if (queue.empty()) return standing;
        R reply = queue.front();
        queue.pop_front();
        return reply;
    }

    bool _initialized = false;
};

}  // namespace Platform
