#pragma once

#include <optional>
#include <string_view>

#include "game/vocabulary/i_require_confirmation.h"
#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"
#include "platform/services/review_service.h"

namespace Architecture::Core {

// Asks for a store review when the game raises RequestInAppReview; on "Yes!" runs the store's review
// flow, or opens the store page when the flow is not available.
class InAppReviewManager : public Platform::Component, public UI::IRequireConfirmation {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Core.InAppReviewManager";
    static constexpr const char* DID_REVIEW_KEY = "DIDREVIEW";

    void RequestReview();
    void OnConfirmation() override;
    void OnCancellation() override {}
    void StartReviewImmediately();
    void DirectlyOpen();

    bool HasPreparedRequest() const { return _playReviewInfo.has_value(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine InitReview(bool force);
    Platform::Routine LaunchReview();

    // The platform's review flow is a process-wide service; this marks that it has been asked for.
    bool _reviewManager = false;
    std::optional<Platform::ReviewInfo> _playReviewInfo;
    Platform::RoutineHandle _preparationRoutine;
};

}  // namespace Architecture::Core
