#pragma once

#include <string>
#include <vector>

#include "platform/services/analytics_service.h"

namespace Platform {

// Keeps the events recorded while collecting, in order.
class FakeAnalyticsService : public IAnalyticsService {
public:
    void StartDataCollection() override {
        _collecting = true;
        ++Starts;
    }
    void StopDataCollection() override { _collecting = false; }
    bool IsCollecting() const override { return _collecting; }
    void RecordEvent(const CustomEvent& event) override {
        if (_collecting) Events.push_back(event);
        else Dropped.push_back(event);
    }
    std::string PrivacyUrl() const override { return PrivacyPage; }

    std::vector<CustomEvent> Events;
    std::vector<CustomEvent> Dropped;
    std::string PrivacyPage = "https://privacy.example.org/analytics";
    int Starts = 0;

private:
    bool _collecting = false;
};

}  // namespace Platform
