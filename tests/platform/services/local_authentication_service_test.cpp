/*
 * Signs players in against the local authentication service, anonymously or with a one-time code
 * handed out by the local device service. The two services share one code table, which is how a
 * code issued by the device can be redeemed by the authentication side. Answers arrive while
 * frames are stepped, so each test starts a task, steps until it is done and then looks at its
 * result. The fixture's subscriptions write sign-in, sign-out and failure events into one list,
 * whose order the tests compare.
 */
#include "platform/services/local_authentication_service.h"

#include <gtest/gtest.h>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/services/local_cloud_save_service.h"
#include "platform/services/local_device_games_service.h"
#include "platform/services/service_test_support.h"
#include "platform/services/services.h"

using namespace Platform;
using TestSupport::ErrorOf;
using TestSupport::StepUntilDone;

namespace {

class LocalAuthenticationTest : public ::testing::Test {
protected:
    TestSupport::ServiceSandbox sandbox;
    // Declared before auth and device because members are initialised in declaration order and
    // both are built from this pointer.
    std::shared_ptr<LocalAccessCodes> codes = std::make_shared<LocalAccessCodes>();
    LocalAuthenticationService auth{codes};
    LocalDeviceGamesService device{codes};
    // Must stay above the subscriptions: members are destroyed in reverse order, so the handlers
    // that write here go first.
    std::vector<std::string> notices;
    Subscription in = auth.SignedIn().Subscribe([this] { notices.push_back("in"); });
    Subscription out = auth.SignedOut().Subscribe([this] { notices.push_back("out"); });
    Subscription failed = auth.SignInFailed().Subscribe(
        [this](const ServiceError& e) { notices.push_back(std::string("failed ") + ToString(e.Kind())); });
};

}  // namespace

TEST_F(LocalAuthenticationTest, AnonymousSignInKeepsOnePlayerIdAcrossRuns) {
    auto task = auth.SignInAnonymously();
    EXPECT_FALSE(task.IsCompleted());  // answers come through the main-thread queue
    EXPECT_FALSE(auth.IsSignedIn());
    ASSERT_TRUE(StepUntilDone(task));
    EXPECT_FALSE(task.IsFaulted());
    ASSERT_TRUE(auth.IsSignedIn());
    const std::string id = auth.PlayerId();
    EXPECT_TRUE(LocalCloudSaveService::IsValidPlayerId(id)) << id;
    // The id is written to disk during sign-in, which is what lets a later run find it again.
    EXPECT_EQ(Json::parse(sandbox.Data().Read(LocalAuthenticationService::ACCOUNT_FILE))["PlayerId"], id);

    // A second service stands in for the next start of the program. It shares nothing with auth
    // but the sandbox folder, so an equal id must have come from the account file. Its own sign-in
    // adds no notice, as the fixture listens to auth alone.
    LocalAuthenticationService nextRun;
    ASSERT_TRUE(StepUntilDone(nextRun.SignInAnonymously()));
    EXPECT_EQ(nextRun.PlayerId(), id);
    EXPECT_EQ(notices, (std::vector<std::string>{"in"}));
}

TEST_F(LocalAuthenticationTest, SignOutKeepsTheCredentials) {
    ASSERT_TRUE(StepUntilDone(auth.SignInAnonymously()));
    const std::string id = auth.PlayerId();
    auth.SignOut();
    EXPECT_FALSE(auth.IsSignedIn());
    // Signing out empties the visible id, while the stored account stays and gives the same id
    // back at the next sign-in.
    EXPECT_EQ(auth.PlayerId(), "");
    auth.SignOut();  // a second sign-out has nothing to announce
    ASSERT_TRUE(StepUntilDone(auth.SignInAnonymously()));
    EXPECT_EQ(auth.PlayerId(), id);
    EXPECT_EQ(notices, (std::vector<std::string>{"in", "out", "in"}));
}

TEST_F(LocalAuthenticationTest, ADamagedAccountFileGivesANewPlayer) {
    // This is valid JSON with an id that is a path, so the id itself has to be checked, not just
    // the parsing. The service warns and makes a new player where it could have failed the
    // sign-in.
    sandbox.Data().Write(LocalAuthenticationService::ACCOUNT_FILE, R"({"PlayerId": "../escape"})");
    LogCapture log;
    ASSERT_TRUE(StepUntilDone(auth.SignInAnonymously()));
    EXPECT_TRUE(LocalCloudSaveService::IsValidPlayerId(auth.PlayerId()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The local player account could not be read"));
}

TEST_F(LocalAuthenticationTest, WithoutTheNetworkEverySignInFails) {
    Services::Network().SetReachable(false);
    // Both calls are pending at once, and each must raise its own failure notice.
    auto anonymous = auth.SignInAnonymously();
    auto withCode = auth.SignInWithAccessCode("anything");
    ASSERT_TRUE(StepUntilDone(anonymous) && StepUntilDone(withCode));
    for (const auto* task : {&anonymous, &withCode}) {
        auto error = ErrorOf(*task);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Kind(), ServiceErrorKind::Network);
    }
    EXPECT_FALSE(auth.IsSignedIn());
    // A failed sign-in must not leave an account behind for later runs to pick up.
    EXPECT_FALSE(sandbox.Data().Exists(LocalAuthenticationService::ACCOUNT_FILE));
    EXPECT_EQ(notices, (std::vector<std::string>{"failed Network", "failed Network"}));
}

TEST_F(LocalAuthenticationTest, TheDeviceCodeSignsInOnceAndIsNeverLogged) {
    LogCapture log;
    auto early = device.ManualSignIn();
    ASSERT_TRUE(StepUntilDone(early));
    // The refusal comes as a status in the result, not as a faulted task.
    EXPECT_EQ(early.Result(), DeviceSignInStatus::InternalError);  // not yet the sign-in provider

    device.Activate();
    auto manual = device.ManualSignIn();
    ASSERT_TRUE(StepUntilDone(manual));
    EXPECT_EQ(manual.Result(), DeviceSignInStatus::Success);
    auto codeTask = device.RequestServerSideAccessCode(true);
    ASSERT_TRUE(StepUntilDone(codeTask));
    const std::string code = codeTask.Result();
    ASSERT_FALSE(code.empty());

    ASSERT_TRUE(StepUntilDone(auth.SignInWithAccessCode(code)));
    EXPECT_TRUE(auth.IsSignedIn());
    // Signs out first so that the signed-in check further down can only reflect the two refused
    // codes.
    auth.SignOut();

    auto reused = auth.SignInWithAccessCode(code);
    auto made_up = auth.SignInWithAccessCode("0123456789abcdef");
    ASSERT_TRUE(StepUntilDone(reused) && StepUntilDone(made_up));
    // A spent code and one that was never issued have to fail in the same way, with 401, and
    // without the real code in the message.
    for (const auto* task : {&reused, &made_up}) {
        auto error = ErrorOf(*task);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Kind(), ServiceErrorKind::Authentication);
        EXPECT_EQ(error->Code(), 401);
        EXPECT_EQ(std::string(error->what()).find(code), std::string::npos);
    }
    EXPECT_FALSE(auth.IsSignedIn());

    auto fresh = device.RequestServerSideAccessCode(true);
    ASSERT_TRUE(StepUntilDone(fresh));
    EXPECT_NE(fresh.Result(), code);
    // The capture began before the first request, so this covers issuing the code, the successful
    // sign-in and the refused reuse.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(code), std::string::npos) << line;
}
