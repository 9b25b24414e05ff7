/*
 * Fetches remote settings from a local file and checks where the response came from: the settings
 * themselves, the cache of the last good fetch, or defaults. A fetch with a usable file also
 * writes the cache, which later service objects fall back on when the network or the file is gone.
 * A settings file that cannot be read as an object is an error and does not fall back. Responses
 * are delivered while frames are stepped, first to subscribed handlers and then to the waiting
 * task.
 */
#include "platform/services/local_remote_settings_service.h"

#include <gtest/gtest.h>

#include "platform/services/service_test_support.h"
#include "platform/services/services.h"

using namespace Platform;
using TestSupport::ErrorOf;
using TestSupport::StepUntilDone;

namespace {

// One key as an object, one as a text holding JSON, one as a text that is not JSON.
const char* SETTINGS = R"({
    "GameSettings": {"MaxTrayItems": 20},
    "WorkshopSettings": "{\"WorkshopMaxLevel\": 150}",
    "PickupSettings": "{\"GlobalPickupGoldChance\": ",
    "IAPSettings": {"RegularPurchases": [{"Id": "seedpack_small"}]}
})";

class LocalRemoteSettingsTest : public ::testing::Test {
protected:
    // The fetch must still be pending when the call returns, which gives callers time to subscribe
    // before the answer arrives.
    RemoteSettingsResponse Fetch() {
        auto task = settings.Fetch(Json::object(), Json::object(), Json::object());
        EXPECT_FALSE(task.IsCompleted());
        EXPECT_TRUE(StepUntilDone(task));
        return task.Result();
    }

    TestSupport::ServiceSandbox sandbox;
    LocalRemoteSettingsService settings;
};

}  // namespace

TEST_F(LocalRemoteSettingsTest, EachKeyComesAsItsOwnRawText) {
    sandbox.Content().Write(LocalRemoteSettingsService::SETTINGS_FILE, SETTINGS);
    const auto response = Fetch();
    EXPECT_EQ(response.Origin, RemoteSettingsOrigin::Remote);
    EXPECT_EQ(Json::parse(response.GetJson("GameSettings")), (Json{{"MaxTrayItems", 20}}));
    EXPECT_EQ(Json::parse(response.GetJson("WorkshopSettings")), (Json{{"WorkshopMaxLevel", 150}}));
    // Compared as plain text because it is not parseable. One bad value must neither fail the
    // fetch nor affect the other keys; it reaches the reader of that key unchanged.
    EXPECT_EQ(response.GetJson("PickupSettings"), "{\"GlobalPickupGoldChance\": ");
    EXPECT_EQ(Json::parse(response.GetJson("IAPSettings"))["RegularPurchases"][0]["Id"], "seedpack_small");
    EXPECT_FALSE(response.HasKey("Missing"));
    // A missing key reads as an empty object, so its text can be parsed without asking HasKey
    // first.
    EXPECT_EQ(response.GetJson("Missing"), "{}");
}

TEST_F(LocalRemoteSettingsTest, TheLastFetchIsCachedForRunsWithoutTheSettings) {
    sandbox.Content().Write(LocalRemoteSettingsService::SETTINGS_FILE, SETTINGS);
    const auto fetched = Fetch();

    struct Case {
        const char* Name;
        bool Reachable;
        bool SettingsFile;
    };
    // The order matters: the second case deletes the settings file and nothing puts it back.
    // Offline therefore runs first, with the file present, to show that it is the network that
    // stops it from being read.
    for (const Case c : {Case{"offline", false, true}, Case{"settings gone", true, false}}) {
        SCOPED_TRACE(c.Name);
        Services::Network().SetReachable(c.Reachable);
        if (!c.SettingsFile) std::filesystem::remove(sandbox.Content().File(LocalRemoteSettingsService::SETTINGS_FILE));
        // A new object has no memory of the first fetch, so the texts can only come from the cache
        // on disk.
        LocalRemoteSettingsService nextRun;
        auto task = nextRun.Fetch(Json::object(), Json::object(), Json::object());
        ASSERT_TRUE(StepUntilDone(task));
        EXPECT_EQ(task.Result().Origin, RemoteSettingsOrigin::Cached);
        EXPECT_EQ(task.Result().Texts, fetched.Texts);
    }
}

TEST_F(LocalRemoteSettingsTest, NoSettingsAndNoCacheGiveDefaults) {
    const auto response = Fetch();
    // Having nothing to read is a normal response with no texts, not a faulted task.
    EXPECT_EQ(response.Origin, RemoteSettingsOrigin::Default);
    EXPECT_TRUE(response.Texts.empty());
}

TEST_F(LocalRemoteSettingsTest, ASettingsFileThatIsNotAnObjectFailsTheFetch) {
    // One text is cut-off JSON, the other valid JSON of the wrong type.
    for (const char* text : {"{\"GameSettings\": ", "[1, 2]"}) {
        sandbox.Content().Write(LocalRemoteSettingsService::SETTINGS_FILE, text);
        bool raised = false;
        // Made anew each time round and declared after raised, so it is destroyed before the flag
        // its handler refers to.
        auto subscription = settings.FetchCompleted().Subscribe([&](const RemoteSettingsResponse&) { raised = true; });
        auto task = settings.Fetch(Json::object(), Json::object(), Json::object());
        ASSERT_TRUE(StepUntilDone(task));
        ASSERT_TRUE(ErrorOf(task)) << text;
        EXPECT_EQ(ErrorOf(task)->Kind(), ServiceErrorKind::Request);
        EXPECT_FALSE(raised);
    }
    // A failed fetch must not write the cache, or later runs would be served bad settings.
    EXPECT_FALSE(sandbox.Data().Exists(LocalRemoteSettingsService::CACHE_FILE));
}

TEST_F(LocalRemoteSettingsTest, TheHandlerHearsTheResponseBeforeTheFetchCompletes) {
    sandbox.Content().Write(LocalRemoteSettingsService::SETTINGS_FILE, SETTINGS);
    std::vector<std::string> order;
    auto task = settings.Fetch(Json::object(), Json::object(), Json::object());
    // Subscribing after Fetch still works because nothing is delivered until a frame is stepped.
    // The handler needs this order too, as it looks at the task.
    auto subscription = settings.FetchCompleted().Subscribe([&](const RemoteSettingsResponse& response) {
        order.push_back(std::string("handler ") + ToString(response.Origin));
        order.push_back(task.IsCompleted() ? "task already done" : "task pending");
    });
    task.OnComplete([&](const Task<RemoteSettingsResponse>&) { order.push_back("completed"); });
    ASSERT_TRUE(StepUntilDone(task));
    // StepUntilDone stops as soon as the task is complete; one more frame lets a completion
    // callback that is still queued run.
    Runtime::Current().StepFrame(0.016f);
    EXPECT_EQ(order, (std::vector<std::string>{"handler Remote", "task pending", "completed"}));
}
