#pragma once

#include <optional>

#include "platform/runtime/task.h"

namespace Platform {

enum class ReviewError { NoError, Unavailable, LaunchFailed };

// A prepared review request; one launch consumes it.
struct ReviewInfo {
    int Id = 0;
};

struct ReviewRequestResult {
    ReviewError Error = ReviewError::NoError;
    std::optional<ReviewInfo> Info;
};

// The store's in-app review flow.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual Task<ReviewRequestResult> RequestReviewFlow() = 0;
    virtual Task<ReviewError> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace Platform
