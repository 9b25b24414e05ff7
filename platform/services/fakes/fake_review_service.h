/*
 * Answers the two review steps from separate scripts, so a request can succeed while the launch
 * fails. Launching ignores the ReviewInfo and does not check that a request came first.
 */
#pragma once

#include "platform/services/fakes/scripted_replies.h"
#include "platform/services/review_service.h"

namespace Platform {

// Unavailable unless scripted otherwise.
class FakeReviewService : public IReviewService {
public:
    FakeReviewService() {
        // Unavailable arrives as an ordinary result, not as a failed task.
        RequestReplies.AnswerAlways(ReviewRequestResult{ReviewError::Unavailable, std::nullopt});
        LaunchReplies.AnswerAlways(ReviewError::Unavailable);
    }
    Task<ReviewRequestResult> RequestReviewFlow() override { return RequestReplies.Next("RequestReviewFlow"); }
    Task<ReviewError> LaunchReviewFlow(const ReviewInfo&) override { return LaunchReplies.Next("LaunchReviewFlow"); }

    ScriptedReplies<ReviewRequestResult> RequestReplies;
    ScriptedReplies<ReviewError> LaunchReplies;
};

}  // namespace Platform
