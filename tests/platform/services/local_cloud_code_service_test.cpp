/*
 * Calls the local cloud code service by function name with JSON arguments and checks the optional
 * JSON text it answers with. The fixture supplies what a call depends on: a signed-in fake player,
 * a manual clock for expiry and time answers, and a codes file in the sandboxed content folder.
 * Two kinds of "no" are kept apart: an ordinary miss completes with an empty result, while bad
 * arguments, damaged data or a missing precondition fault the task.
 */
#include "platform/services/local_cloud_code_service.h"

#include <gtest/gtest.h>

#include "platform/services/fakes/fake_authentication_service.h"
#include "platform/services/service_test_support.h"
#include "platform/services/services.h"

using namespace Platform;
using TestSupport::ErrorOf;
using TestSupport::StepUntilDone;

namespace {

// The clock starts at 2026-06-01, which puts OLD five months past its expiry and LATER seven
// months before it. BROKEN uses a resource key that is not a number. The lower-case "welcome"
// entry really exists, so refusing it shows that the form of the requested code is checked and not
// just its presence in the table.
const char* CODES = R"({"Codes": {
    "WELCOME": {"Resources": {"1": 500, "3": 10}, "DefinitionRewards": ["1001", "-1"], "SingleUse": true},
    "EMPTY": {},
    "OLD": {"Resources": {"1": 5}, "ExpiresAt": "2026-01-01T00:00:00Z"},
    "LATER": {"Resources": {"2": 1}, "ExpiresAt": "2027-01-01T00:00:00Z"},
    "BROKEN": {"Resources": {"Gold": 5}},
    "welcome": {"Resources": {"1": 1}}
}})";

class LocalCloudCodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock.Install();
        Services::SetAuthentication(account);
        account->ForceSignedIn("PlayerOne");
        sandbox.Content().Write("redeem_codes.json", CODES);
    }

    // Returns the finished task, faulted or not, so callers can check either outcome. The check
    // inside is EXPECT because gtest's ASSERT macros work only in functions returning void.
    Task<std::optional<std::string>> Redeem(const Json& arguments) {
        auto task = cloud.CallFunction("FetchRedeem", arguments);
        EXPECT_TRUE(StepUntilDone(task));
        return task;
    }

    TestSupport::ServiceSandbox sandbox;
    ManualClock clock{MakeUtc(2026, 6, 1)};
    std::shared_ptr<FakeAuthenticationService> account = std::make_shared<FakeAuthenticationService>();
    LocalCloudCodeService cloud;
};

}  // namespace

TEST_F(LocalCloudCodeTest, FetchRedeemRepliesTheCodesEntry) {
    struct Case {
        std::string Code;
        std::optional<Json> Reply;
    };
    // Fields left out of an entry come back filled in: EMPTY answers with no resources, no rewards
    // and SingleUse false. The expiry date of LATER is not passed on; the reply carries HasExpired
    // instead.
    const std::vector<Case> cases = {
        {"WELCOME", Json::parse(R"({"Resources": {"1": 500, "3": 10}, "DefinitionRewards": ["1001", "-1"],
                                    "SingleUse": true, "HasExpired": false})")},
        {"EMPTY",
         Json::parse(R"({"Resources": {}, "DefinitionRewards": [], "SingleUse": false, "HasExpired": false})")},
        {"LATER",
         Json::parse(R"({"Resources": {"2": 1}, "DefinitionRewards": [], "SingleUse": false, "HasExpired": false})")},
        {"NOSUCHCODE", std::nullopt},
        {"OLD", std::nullopt},
        {"welcome", std::nullopt},  // codes arrive upper-cased; anything else is not a code
        {"../redeem_codes", std::nullopt},
        {"WELCOME\n", std::nullopt},
        {std::string(40, 'A'), std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        auto task = Redeem(Json{{"redeemCode", c.Code}});
        // A code that is unknown, expired or malformed is an answer without a value, not an error.
        ASSERT_FALSE(task.IsFaulted());
        const auto reply = task.Result();
        // Must be fatal: if a reply came where none was expected, reading c.Reply below would
        // dereference an empty optional.
        ASSERT_EQ(reply.has_value(), c.Reply.has_value());
        if (reply) {
            EXPECT_EQ(Json::parse(*reply), *c.Reply);
        }
    }
}

TEST_F(LocalCloudCodeTest, FetchRedeemRefusesBadArgumentsAndReportsDamagedCodes) {
    // In turn: the key is absent, its value is a number, the arguments are an array, and they are
    // null.
    for (const Json& arguments : {Json::object(), Json{{"redeemCode", 5}}, Json::array({"WELCOME"}), Json()}) {
        auto task = Redeem(arguments);
        ASSERT_TRUE(ErrorOf(task)) << arguments.dump();
        EXPECT_EQ(ErrorOf(task)->Kind(), ServiceErrorKind::InvalidArgument);
    }
    auto broken = Redeem(Json{{"redeemCode", "BROKEN"}});
    ASSERT_TRUE(ErrorOf(broken));
    EXPECT_EQ(ErrorOf(broken)->Kind(), ServiceErrorKind::Internal);
    // The message reports damaged data without repeating the code that was asked for.
    EXPECT_EQ(std::string(ErrorOf(broken)->what()).find("BROKEN"), std::string::npos);

    // JSON that is cut off. The same service object must notice the change, so the file cannot be
    // served from what an earlier call read.
    sandbox.Content().Write("redeem_codes.json", "{\"Codes\": ");
    auto damaged = Redeem(Json{{"redeemCode", "WELCOME"}});
    ASSERT_TRUE(ErrorOf(damaged));
    EXPECT_EQ(ErrorOf(damaged)->Kind(), ServiceErrorKind::Internal);

    // With no codes file each code is simply unknown, unlike a damaged file, which is an error.
    std::filesystem::remove(sandbox.Content().File("redeem_codes.json"));
    auto none = Redeem(Json{{"redeemCode", "WELCOME"}});
    ASSERT_FALSE(none.IsFaulted());
    EXPECT_FALSE(none.Result().has_value());
}

TEST_F(LocalCloudCodeTest, GetTimeAnswersTheClocksUnixMilliseconds) {
    // Noon on 2026-06-01 is 1780315200 seconds after the Unix epoch; times 1000 plus 42 gives the
    // expected 1780315200042. The number exceeds 32 bits, so it has to be carried as a 64-bit
    // value.
    clock.Set(MakeUtc(2026, 6, 1, 12, 0, 0) + Milliseconds(42));
    auto task = cloud.CallFunction("GetTime", Json::object());
    ASSERT_TRUE(StepUntilDone(task));
    ASSERT_TRUE(task.Result().has_value());
    EXPECT_EQ(Json::parse(*task.Result()), (Json{{"time", 1780315200042}}));
    // A default UtcTime is the epoch itself, so zero must come out as an ordinary answer.
    clock.Set(UtcTime{});
    auto epoch = cloud.CallFunction("GetTime", Json::object());
    ASSERT_TRUE(StepUntilDone(epoch));
    EXPECT_EQ(Json::parse(*epoch.Result()), (Json{{"time", 0}}));
}

TEST_F(LocalCloudCodeTest, CallsNeedAKnownFunctionASignedInPlayerAndTheNetwork) {
    struct Case {
        const char* Name;
        // Runs after the loop has restored a signed-in player and a reachable network, so it has
        // to break just the one condition under test.
        std::function<void()> Arrange;
        std::string Function;
        ServiceErrorKind Expected;
    };
    const std::vector<Case> cases = {
        {"unknown function", [] {}, "DeleteEverything", ServiceErrorKind::NotFound},
        {"signed out", [this] { account->SignOut(); }, "GetTime", ServiceErrorKind::NotSignedIn},
        {"offline", [] { Services::Network().SetReachable(false); }, "GetTime", ServiceErrorKind::Network},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fixture is shared by the cases, so without this reset the signed-out state would
        // carry over into the offline case and give the wrong error kind.
        account->ForceSignedIn("PlayerOne");
        Services::Network().SetReachable(true);
        c.Arrange();
        auto task = cloud.CallFunction(c.Function, Json::object());
        ASSERT_TRUE(StepUntilDone(task));
        ASSERT_TRUE(ErrorOf(task));
        EXPECT_EQ(ErrorOf(task)->Kind(), c.Expected);
    }
}
