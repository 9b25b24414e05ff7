/*
 * Plays out sign-ins from two reply scripts, one anonymous and one for access codes. Both pass
 * their task through Track, which updates the signed-in state and raises the matching event when
 * the task settles; until then the earlier state stands. SignOut and ForceSignedIn use no script
 * and take effect at once.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/authentication_service.h"
#include "platform/services/fakes/scripted_replies.h"

namespace Platform {

// Sign-ins answer as scripted (anonymous sign-in succeeds by default, a code sign-in is refused
// by default). A successful sign-in signs in as `NextPlayerId` and raises SignedIn; a failed one
// raises SignInFailed with the error.
class FakeAuthenticationService : public IAuthenticationService {
public:
    FakeAuthenticationService() {
        AnonymousReplies.AnswerAlways();
        AccessCodeReplies.FailAlways(ServiceError(ServiceErrorKind::Authentication, 0, "access code refused"));
    }

    Task<void> SignInAnonymously() override { return Track(AnonymousReplies.Next("SignInAnonymously")); }
    Task<void> SignInWithAccessCode(const std::string& accessCode) override {
        // Kept before the outcome is known, so refused codes are listed as well.
        AccessCodes.push_back(accessCode);
        return Track(AccessCodeReplies.Next("SignInWithAccessCode"));
    }
    void SignOut() override {
        // Signing out twice raises SignedOut once.
        if (!_signedIn) return;
        _signedIn = false;
        _signedOut.Raise();
    }
    bool IsSignedIn() const override { return _signedIn; }
    // The stored id survives a sign-out, so it is hidden here while nobody is signed in.
    std::string PlayerId() const override { return _signedIn ? _playerId : std::string(); }

    ServiceEvent<>& SignedIn() override { return _signedInEvent; }
    ServiceEvent<>& SignedOut() override { return _signedOut; }
    ServiceEvent<const ServiceError&>& SignInFailed() override { return _failed; }

    // Signs in at once, without a call (a test's starting state).
    void ForceSignedIn(const std::string& playerId) {
        // SignedIn is not raised, so code that waits for that event hears nothing.
        _playerId = playerId;
        _signedIn = true;
    }

    ScriptedReplies<void> AnonymousReplies;
    ScriptedReplies<void> AccessCodeReplies;
    std::vector<std::string> AccessCodes;
    std::string NextPlayerId = "fake-player";

private:
    Task<void> Track(Task<void> task) {
        task.OnComplete([this](const Task<void>& t) {
            if (auto error = t.Error()) {
                // Rethrowing is how the stored exception gets its type back. A ServiceError goes
                // to listeners unchanged; another standard exception is wrapped as Internal with
                // code 0 and its own text.
                try {
                    std::rethrow_exception(error);
                } catch (const ServiceError& e) {
                    _failed.Raise(e);
                } catch (const std::exception& e) {
                    _failed.Raise(ServiceError(ServiceErrorKind::Internal, 0, e.what()));
                }
                return;
            }
            // NextPlayerId is read when the sign-in completes, so a test may change it while the
            // reply is pending. The id and flag are set before the event, so handlers see the new
            // player.
            _playerId = NextPlayerId;
            _signedIn = true;
            _signedInEvent.Raise();
        });
        return task;
    }

    bool _signedIn = false;
    std::string _playerId;
    ServiceEvent<> _signedInEvent;
    ServiceEvent<> _signedOut;
    ServiceEvent<const ServiceError&> _failed;
};

}  // namespace Platform
