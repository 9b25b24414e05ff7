/*
 * Answers sign-in and access-code requests from two reply scripts, whose standing answers let a
 * test call them with no setup. Achievement reports use no script: they are settled inside the
 * call, by onDone or by a throw.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/device_games_service.h"
#include "platform/services/fakes/scripted_replies.h"

namespace Platform {

// By default the manual sign-in is cancelled and no access code is given.
class FakeDeviceGamesService : public IDeviceGamesService {
public:
    FakeDeviceGamesService() {
        SignInReplies.AnswerAlways(DeviceSignInStatus::Canceled);
        AccessCodeReplies.AnswerAlways(std::string());
    }

    void Activate() override { _activated = true; }
    bool IsActivated() const override { return _activated; }
    Task<DeviceSignInStatus> ManualSignIn() override { return SignInReplies.Next("ManualSignIn"); }
    Task<std::string> RequestServerSideAccessCode(bool forceRefresh) override {
        LastForceRefresh = forceRefresh;
        return AccessCodeReplies.Next("RequestServerSideAccessCode");
    }

    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> onDone) override {
        // Thrown before anything is recorded, so a refused report leaves Reports unchanged and
        // onDone uncalled.
        if (ThrowOnReport) throw std::runtime_error("achievement report refused");
        // Progress is stored as given, without clamping it to 0 to 100.
        Reports.emplace_back(achievementId, progress);
        if (onDone) onDone(true);
    }

    ScriptedReplies<DeviceSignInStatus> SignInReplies;
    std::vector<std::pair<std::string, double>> Reports;
    bool ThrowOnReport = false;
    ScriptedReplies<std::string> AccessCodeReplies;
    bool LastForceRefresh = false;

private:
    bool _activated = false;
};

}  // namespace Platform
