#pragma once

#include <string>

#include "platform/services/custom_event.h"

namespace Platform {

// Custom events; they are kept only while data collection runs.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void StartDataCollection() = 0;
    virtual void StopDataCollection() = 0;
    virtual bool IsCollecting() const = 0;
    // Dropped while collection is stopped.
    virtual void RecordEvent(const CustomEvent& event) = 0;
    // The address of the service's privacy page.
    virtual std::string PrivacyUrl() const = 0;
};

}  // namespace Platform
