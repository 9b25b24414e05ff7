#pragma once

#include "platform/services/main_thread_completion.h"
#include "platform/services/review_service.h"

namespace Platform {

// A desktop has no store review flow: every request reports it unavailable.
class LocalReviewService : public IReviewService {
public:
    Task<ReviewRequestResult> RequestReviewFlow() override {
        return MainThreadCompletion::Answer(ReviewRequestResult{ReviewError::Unavailable, std::nullopt});
    }
    Task<ReviewError> LaunchReviewFlow(const ReviewInfo&) override {
        return MainThreadCompletion::Answer(ReviewError::Unavailable);
    }
};

}  // namespace Platform
