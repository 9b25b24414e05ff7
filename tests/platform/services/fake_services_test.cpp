/*
 * Checks that the fake platform services follow their scripts: a test queues answers or failures,
 * makes a call, then steps frames until the returned task completes. The fixture installs one set
 * of fakes, and tests reach the same objects both through it and through the Services accessors
 * that callers use. Replies travel through the main thread queue, so a task has no result until a
 * frame has run. Where nothing is scripted, each fake has its own default, which several tests pin
 * down.
 */
#include "platform/services/fakes/fake_services.h"

#include <gtest/gtest.h>

#include "platform/services/service_test_support.h"
#include "platform/services/services.h"

using namespace Platform;
using TestSupport::ErrorOf;
using TestSupport::StepUntilDone;

namespace {

class FakeServicesTest : public ::testing::Test {
protected:
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) Runtime::Current().StepFrame(1.0f / 60.0f);
    }

    // Members are built in order and destroyed in reverse, so the sandbox is in place before the
    // fakes are installed and outlasts this pointer to them.
    TestSupport::ServiceSandbox sandbox;
    std::shared_ptr<FakeServices> fakes = FakeServices::Install();
};

}  // namespace

TEST_F(FakeServicesTest, RepliesAnswerFailWaitOrNeverAnswerInTheirOrder) {
    ScriptedReplies<int> replies;
    // Each call to Next takes one scripted reply in the order given here. The standing answer
    // serves the fifth call, once the four before it are used up.
    replies.Answer(1);
    replies.Fail(ServiceError(ServiceErrorKind::Request, 7, "refused"));
    // The second argument is a delay in frames on top of the one an immediate reply needs: still
    // open after three frames, complete after the fourth.
    replies.Answer(3, 3);
    replies.NeverAnswer();
    replies.AnswerAlways(9);

    auto answered = replies.Next("call");
    auto failed = replies.Next("call");
    auto delayed = replies.Next("call");
    auto never = replies.Next("call");
    auto standing = replies.Next("call");
    EXPECT_FALSE(answered.IsCompleted());  // even an immediate reply goes through the queue
    Step(1);
    EXPECT_EQ(answered.Result(), 1);
    ASSERT_TRUE(ErrorOf(failed));
    EXPECT_EQ(ErrorOf(failed)->Code(), 7);
    // The fifth call is answered in the first frame although the third and fourth are still open,
    // so one slow reply does not hold up those behind it.
    EXPECT_EQ(standing.Result(), 9);
    EXPECT_FALSE(delayed.IsCompleted());
    Step(2);
    EXPECT_FALSE(delayed.IsCompleted());
    Step(1);
    EXPECT_TRUE(delayed.IsCompleted());
    EXPECT_EQ(delayed.Result(), 3);
    Step(20);
    EXPECT_FALSE(never.IsCompleted());
    EXPECT_EQ(replies.Pending(), 1u);
    // A call scripted never to answer can still be settled by hand, and that answer too needs a
    // frame to arrive.
    replies.AnswerPending(4);
    Step(1);
    EXPECT_EQ(never.Result(), 4);
    EXPECT_EQ(replies.Calls(), 5);
}

TEST_F(FakeServicesTest, ACallWithNothingScriptedFailsNamingIt) {
    ScriptedReplies<void> replies;
    // An unscripted call fails instead of hanging, and the name passed to Next goes into the
    // message so the missing script can be found.
    auto task = replies.Next("SaveBytes");
    ASSERT_TRUE(StepUntilDone(task));
    ASSERT_TRUE(ErrorOf(task));
    EXPECT_EQ(ErrorOf(task)->Kind(), ServiceErrorKind::Internal);
    EXPECT_NE(std::string(ErrorOf(task)->what()).find("SaveBytes"), std::string::npos);
}

TEST_F(FakeServicesTest, FakeSignInsRaiseTheirNotices) {
    auto& auth = *fakes->Authentication;
    std::vector<std::string> notices;
    // The handler reads the player's identifier during the notice, so "in P1" also shows that it
    // was set before the notice was raised.
    auto in = auth.SignedIn().Subscribe([&] { notices.push_back("in " + auth.PlayerId()); });
    auto failed = auth.SignInFailed().Subscribe(
        [&](const ServiceError& e) { notices.push_back("failed " + std::to_string(e.Code())); });
    auto out = auth.SignedOut().Subscribe([&] { notices.push_back("out"); });

    // With no script, signing in by access code fails as an authentication error with code 0,
    // which gives the first notice, "failed 0". The code used is recorded all the same.
    auto byCode = Services::Authentication().SignInWithAccessCode("code-1");
    ASSERT_TRUE(StepUntilDone(byCode));
    ASSERT_TRUE(ErrorOf(byCode));
    EXPECT_EQ(ErrorOf(byCode)->Kind(), ServiceErrorKind::Authentication);
    // The failure is used up by one call, so the next anonymous sign-in falls back to the default,
    // which succeeds.
    auth.AnonymousReplies.Fail(ServiceError(ServiceErrorKind::Network, 12, "no network"));
    ASSERT_TRUE(StepUntilDone(auth.SignInAnonymously()));
    EXPECT_FALSE(auth.IsSignedIn());
    auth.NextPlayerId = "P1";
    ASSERT_TRUE(StepUntilDone(auth.SignInAnonymously()));
    EXPECT_TRUE(auth.IsSignedIn());
    // Signing out raises its notice at once; no frame is stepped before the list is compared.
    auth.SignOut();
    EXPECT_EQ(notices, (std::vector<std::string>{"failed 0", "failed 12", "in P1", "out"}));
    EXPECT_EQ(auth.AccessCodes, (std::vector<std::string>{"code-1"}));
}

TEST_F(FakeServicesTest, FakeDeviceServiceCancelsByDefaultAndFollowsItsScript) {
    auto& device = *fakes->DeviceGames;
    auto cancelled = Services::DeviceGames().ManualSignIn();
    ASSERT_TRUE(StepUntilDone(cancelled));
    EXPECT_EQ(cancelled.Result(), DeviceSignInStatus::Canceled);
    // InternalError is a status the service returns, not an error of the task, so it is read
    // through Result.
    device.SignInReplies.Answer(DeviceSignInStatus::InternalError);
    auto internal = device.ManualSignIn();
    ASSERT_TRUE(StepUntilDone(internal));
    EXPECT_EQ(internal.Result(), DeviceSignInStatus::InternalError);
    device.AccessCodeReplies.Answer(std::string("server-code"));
    auto code = device.RequestServerSideAccessCode(true);
    ASSERT_TRUE(StepUntilDone(code));
    EXPECT_EQ(code.Result(), "server-code");
    EXPECT_TRUE(device.LastForceRefresh);
}

TEST_F(FakeServicesTest, FakeCloudFilesKeepTheLastGoodUpload) {
    // A clock moved by hand makes the modified time exact, so it can be compared with a fixed
    // date.
    ManualClock clock(MakeUtc(2026, 8, 1));
    clock.Install();
    auto& cloud = *fakes->CloudSave;
    ASSERT_TRUE(StepUntilDone(cloud.SaveBytes("Idle_Main_Save.qmv", {1})));
    cloud.SaveReplies.Fail(ServiceError(ServiceErrorKind::Request, 500, "upload failed"));
    // The hour between the uploads would show in the metadata if the failed one had touched the
    // stored file.
    clock.Advance(std::chrono::hours(1));
    auto failed = cloud.SaveBytes("Idle_Main_Save.qmv", {2});
    ASSERT_TRUE(StepUntilDone(failed));
    EXPECT_TRUE(ErrorOf(failed));

    auto bytes = cloud.LoadBytes("Idle_Main_Save.qmv");
    auto metadata = cloud.GetMetadata("Idle_Main_Save.qmv");
    auto list = cloud.ListFiles();
    ASSERT_TRUE(StepUntilDone(bytes) && StepUntilDone(metadata) && StepUntilDone(list));
    EXPECT_EQ(bytes.Result(), (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(metadata.Result()->ModifiedTime, MakeUtc(2026, 8, 1));
    EXPECT_EQ(list.Result(), (std::vector<std::string>{"Idle_Main_Save.qmv"}));
    // Uploads counts attempts, so the failed one is in it although its bytes were not kept.
    EXPECT_EQ(cloud.Uploads.size(), 2u);

    // The earlier listing came from the stored files; a scripted reply takes precedence over that
    // default.
    cloud.ListReplies.NeverAnswer();
    auto hanging = cloud.ListFiles();
    Step(10);
    EXPECT_FALSE(hanging.IsCompleted());
    auto missing = cloud.LoadBytes("Other");
    ASSERT_TRUE(StepUntilDone(missing));
    EXPECT_EQ(ErrorOf(missing)->Kind(), ServiceErrorKind::NotFound);
}

TEST_F(FakeServicesTest, FakeCloudFunctionsAnswerByName) {
    auto& cloud = *fakes->CloudCode;
    // An empty optional is a successful call that returned no value, so redeem has a result and no
    // error, unlike the unknown function below.
    cloud.For("FetchRedeem").Answer(std::optional<std::string>());
    cloud.For("GetTime").AnswerAlways(std::optional<std::string>(R"({"time": 0})"));
    auto redeem = Services::CloudCode().CallFunction("FetchRedeem", Json{{"redeemCode", "ABC"}});
    auto time = cloud.CallFunction("GetTime", Json::object());
    auto unknown = cloud.CallFunction("Other", Json::object());
    ASSERT_TRUE(StepUntilDone(redeem) && StepUntilDone(time) && StepUntilDone(unknown));
    EXPECT_FALSE(redeem.Result().has_value());
    EXPECT_EQ(*time.Result(), R"({"time": 0})");
    EXPECT_EQ(ErrorOf(unknown)->Kind(), ServiceErrorKind::NotFound);
    // Calls are recorded in the order made, including the one to a function that was never
    // scripted.
    ASSERT_EQ(cloud.CallsMade.size(), 3u);
    EXPECT_EQ(cloud.CallsMade[0].second, (Json{{"redeemCode", "ABC"}}));
}

TEST_F(FakeServicesTest, FakeRemoteSettingsRaiseTheHandlerThenComplete) {
    auto& settings = *fakes->RemoteSettings;
    settings.AnswerTexts({{"GameSettings", R"({"MaxTrayItems": 20})"}}, RemoteSettingsOrigin::Cached);
    // The scripts are used in turn: the first fetch gets the cached texts, the second this
    // failure.
    settings.FetchReplies.Fail(ServiceError(ServiceErrorKind::Network, 0, "offline"));
    std::vector<std::string> heard;
    auto subscription = settings.FetchCompleted().Subscribe(
        [&](const RemoteSettingsResponse& r) { heard.push_back(ToString(r.Origin)); });
    auto first = Services::RemoteSettings().Fetch();
    ASSERT_TRUE(StepUntilDone(first));
    EXPECT_EQ(first.Result().GetJson("GameSettings"), R"({"MaxTrayItems": 20})");
    auto second = settings.Fetch();
    ASSERT_TRUE(StepUntilDone(second));
    EXPECT_TRUE(ErrorOf(second));
    // Only one entry: a failed fetch completes its task with an error and does not raise the
    // handler.
    EXPECT_EQ(heard, (std::vector<std::string>{"Cached"}));
}

TEST_F(FakeServicesTest, FakeAnalyticsKeepsOnlyCollectedEvents) {
    auto& analytics = *fakes->Analytics;
    Services::Analytics().RecordEvent(CustomEvent("early"));
    Services::Analytics().StartDataCollection();
    Services::Analytics().RecordEvent(CustomEvent("kept"));
    // An event recorded before collection starts goes to Dropped and is not added to Events later.
    ASSERT_EQ(analytics.Events.size(), 1u);
    EXPECT_EQ(analytics.Events[0].Name(), "kept");
    ASSERT_EQ(analytics.Dropped.size(), 1u);
    EXPECT_EQ(analytics.Dropped[0].Name(), "early");
}

TEST_F(FakeServicesTest, FakeInitialiseRecordsTheEnvironment) {
    auto& gaming = *fakes->Gaming;
    gaming.InitialiseReplies.Fail(ServiceError(ServiceErrorKind::Request, 1, "down"));
    auto failed = Services::GamingServices().Initialise("production");
    ASSERT_TRUE(StepUntilDone(failed));
    EXPECT_FALSE(gaming.IsInitialised());
    ASSERT_TRUE(StepUntilDone(gaming.Initialise("production")));
    EXPECT_TRUE(gaming.IsInitialised());
    EXPECT_EQ(gaming.EnvironmentName(), "production");
    // The environment is recorded on each attempt, so the failed first try is listed too.
    EXPECT_EQ(gaming.Environments, (std::vector<std::string>{"production", "production"}));
}
