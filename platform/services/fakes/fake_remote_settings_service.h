#pragma once

#include "platform/services/fakes/scripted_replies.h"
#include "platform/services/remote_settings_service.h"

namespace Platform {

// Fetch answers as scripted (by default a Remote response with no keys) and raises FetchCompleted
// with the response just before the task completes.
class FakeRemoteSettingsService : public IRemoteSettingsService {
public:
    FakeRemoteSettingsService() {
        RemoteSettingsResponse empty;
        empty.Origin = RemoteSettingsOrigin::Remote;
        FetchReplies.AnswerAlways(empty);
    }

    Task<RemoteSettingsResponse> Fetch(const Json& = Json::object(), const Json& = Json::object(),
                                       const Json& = Json::object()) override {
        auto inner = FetchReplies.Next("Fetch");
        TaskCompletionSource<RemoteSettingsResponse> outer;
        inner.OnComplete([this, outer](const Task<RemoteSettingsResponse>& t) mutable {
            if (auto error = t.Error()) {
                outer.SetException(error);
                return;
            }
            _fetchCompleted.Raise(t.Result());
            outer.SetResult(t.Result());
        });
        return outer.GetTask();
    }
    ServiceEvent<const RemoteSettingsResponse&>& FetchCompleted() override { return _fetchCompleted; }

    // Shorthand for a scripted Remote response holding these key texts.
    void AnswerTexts(std::map<std::string, std::string> texts,
                     RemoteSettingsOrigin origin = RemoteSettingsOrigin::Remote) {
        RemoteSettingsResponse response;
        response.Origin = origin;
        response.Texts = std::move(texts);
        FetchReplies.Answer(std::move(response));
    }

    ScriptedReplies<RemoteSettingsResponse> FetchReplies;

private:
    ServiceEvent<const RemoteSettingsResponse&> _fetchCompleted;
};

}  // namespace Platform
