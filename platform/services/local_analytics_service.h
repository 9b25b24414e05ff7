#pragma once

#include <string>

#include "platform/services/analytics_service.h"

namespace Platform {

// Appends each event as one JSON line to "analytics_events.jsonl" in the data folder while
// collection runs: {"time": "<ISO-8601>", "name": "...", "parameters": {...}}.
class LocalAnalyticsService : public IAnalyticsService {
public:
    static constexpr const char* EVENTS_FILE = "analytics_events.jsonl";

    void StartDataCollection() override { _collecting = true; }
    void StopDataCollection() override { _collecting = false; }
    bool IsCollecting() const override { return _collecting; }
    void RecordEvent(const CustomEvent& event) override;
    std::string PrivacyUrl() const override { return _privacyUrl; }

    static std::string ToJsonLine(const CustomEvent& event);

private:
    bool _collecting = false;
    std::string _privacyUrl;
};

}  // namespace Platform
