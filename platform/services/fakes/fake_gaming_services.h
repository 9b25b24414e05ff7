/*
 * Takes each Initialise result from a script and becomes initialised, under the requested
 * environment name, when that task succeeds.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/fakes/scripted_replies.h"
#include "platform/services/gaming_services.h"

namespace Platform {

// Answers Initialise as scripted (at once by default) and records the environments asked for.
class FakeGamingServices : public IGamingServices {
public:
    FakeGamingServices() { InitialiseReplies.AnswerAlways(); }

    Task<void> Initialise(const std::string& environmentName) override {
        // Recorded before the reply, so failed and repeated attempts are listed.
        Environments.push_back(environmentName);
        auto task = InitialiseReplies.Next("Initialise");
        // Nothing changes while a reply is delayed or unanswered. A failure also leaves the state
        // alone, so an earlier success and its environment name stay in place.
        task.OnComplete([this, environmentName](const Task<void>& t) {
            if (!t.IsFaulted()) {
                _initialised = true;
                _environment = environmentName;
            }
        });
        return task;
    }
    bool IsInitialised() const override { return _initialised; }
    std::string EnvironmentName() const override { return _environment; }

    ScriptedReplies<void> InitialiseReplies;
    std::vector<std::string> Environments;

private:
    bool _initialised = false;
    std::string _environment;
};

}  // namespace Platform
