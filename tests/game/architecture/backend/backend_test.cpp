/*
 * Runs the game's start-up, sign-in, redeem codes and server time against fake or local services,
 * and checks what is left behind: signed-in state, player id, log lines, popups and call counts.
 * The fixture installs the services before a test body runs. A test then scripts the replies it
 * needs and awaits Initialise followed by LoginToCloud, so the replies must be in place before
 * those calls. A failed or silent service must never stop the start: the expected outcome is an
 * anonymous sign-in, or a signed-out game on its compiled-in values. The redeem parsing tests at
 * the end use no fixture and feed text straight to the parser.
 */
#include "game/architecture/backend/backend.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/save_test_container.h"
#include "game/common/helper.h"
#include "platform/assets/content_folder.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/persistence/temp_folder.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/local_cloud_code_service.h"
#include "platform/services/services.h"

using namespace Architecture::Core;
using Platform::DeviceSignInStatus;
using Platform::ServiceError;
using Platform::ServiceErrorKind;

namespace {

// Every test gets newly installed fakes, and error popups are collected in a vector instead of
// being shown. A test can therefore compare the exact list of messages, and an empty list proves
// that the player was not disturbed.
class BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        _services = Platform::FakeServices::Install();
        Helper::SetErrorPopupOpener(
            [this](const std::string&, const std::string& message, const std::string&) { _popups.push_back(message); });
    }
    // Runs before the members are destroyed, so a content folder that a derived fixture points at
    // its own temporary folder is released while that folder still exists.
    void TearDown() override { Platform::ContentFolder::Reset(); }

    // The order matters: sign-in depends on the provider that Initialise activates. Both awaits
    // must return even when the scripted replies are failures.
    void StartUp() {
        SaveTests::Await(Backend::Initialise());
        SaveTests::Await(Backend::LoginToCloud());
    }

    // Declared first, so it is built before the other members and destroyed after them.
    TestSupport::PlatformSandbox _sandbox;
    std::shared_ptr<Platform::FakeServices> _services;
    std::vector<std::string> _popups;
};

// Both effects are checked after Initialise alone, with no login call. Comparing the whole list
// also shows that production was started exactly once and no other environment was.
TEST_F(BackendTest, InitialiseStartsProductionAndMakesTheGamesServiceTheSignInProvider) {
    SaveTests::Await(Backend::Initialise());
    EXPECT_EQ(_services->Gaming->Environments, (std::vector<std::string>{"production"}));
    EXPECT_TRUE(_services->DeviceGames->IsActivated());
}

// How the games-service sign-in goes, and where the player ends up.
struct SignInCase {
    const char* Name;
    // The device status is the first gate. Any value but Success in the cases below leads straight
    // to the anonymous fallback.
    DeviceSignInStatus Device;
    // Needed only when the device sign-in succeeds. A code made of blanks counts as no code, so it
    // leads to the fallback just as a failed device sign-in does.
    const char* AccessCode;
    // Empty: the code is accepted.
    std::optional<ServiceErrorKind> CodeRefusal;
    // When false, a network failure is scripted for the anonymous sign-in. When true, nothing is
    // scripted and the fake's default reply signs the player in.
    bool AnonymousWorks;
    bool ExpectSignedIn;
    bool ExpectAnonymousTried;
    // The one message expected, or empty for no popup at all. The number in it is the code of the
    // refusal: 41 from the scripted error becomes " \n Potato:41" for an authentication refusal
    // and " \n Tomato:41" for a refused request.
    const char* ExpectPopup;
};

// GoogleTest finds this by argument lookup and prints the case name in failure messages, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const SignInCase& c, std::ostream* os) { *os << c.Name; }

class SignInTest : public BackendTest, public ::testing::WithParamInterface<SignInCase> {};

// One body covers every path: the device status, the access code and its acceptance are scripted
// in the order the sign-in meets them. For "CodeRefusedByRequest" the device succeeds, "code-789"
// is handed over and refused, one popup opens, and the anonymous sign-in still leaves the player
// signed in.
TEST_P(SignInTest, FallsBackToAnonymousAndNeverFailsTheStart) {
    const SignInCase& c = GetParam();
    _services->DeviceGames->SignInReplies.Answer(c.Device);
    _services->DeviceGames->AccessCodeReplies.Answer(std::string(c.AccessCode));
    if (c.CodeRefusal)
        _services->Authentication->AccessCodeReplies.Fail(ServiceError(*c.CodeRefusal, 41, "code refused"));
    else _services->Authentication->AccessCodeReplies.Answer();
    if (!c.AnonymousWorks)
        _services->Authentication->AnonymousReplies.Fail(ServiceError(ServiceErrorKind::Network, 0, "network dropped"));

    // Capturing starts after the scripting and before the start-up, so the checks below see the
    // lines of this start.
    Platform::LogCapture log;
    StartUp();
    EXPECT_EQ(Backend::IsSignedIn(), c.ExpectSignedIn);
    EXPECT_EQ(log.Contains("Sign in failed, signing in anonymously."), c.ExpectAnonymousTried);
    if (c.ExpectAnonymousTried) {
        // The result line reports the anonymous attempt, so it is looked for only in the cases
        // that reach it.
        EXPECT_TRUE(log.Contains(std::string("Sign in Result : ") + (c.ExpectSignedIn ? "True" : "False")));
    }
    // A failed anonymous sign-in is reported with its reason, and the start goes on.
    EXPECT_EQ(log.Contains(Platform::LogLevel::Error, "network dropped"), !c.AnonymousWorks);
    // Tests the first character, which is the terminator when no popup is expected.
    if (*c.ExpectPopup) {
        EXPECT_EQ(_popups, (std::vector<std::string>{c.ExpectPopup}));
    } else {
        EXPECT_TRUE(_popups.empty());
    }
    // The access code never reaches the log.
    if (*c.AccessCode) {
        // An empty code has to be left out by the condition above, because find with an empty
        // string matches at position 0 of every line. The blank code does take part, which means
        // that no captured line may hold two spaces in a row in that case.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.find(c.AccessCode), std::string::npos) << line;
    }
}

// The trailing lambda names each test after its case. GoogleTest needs those names to be unique
// and free of spaces and punctuation, so a new row must follow that.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignInTest,
    ::testing::Values(
        SignInCase{"GamesServiceAccount", DeviceSignInStatus::Success, "code-123", std::nullopt, true, true, false, ""},
        SignInCase{"Cancelled", DeviceSignInStatus::Canceled, "", std::nullopt, true, true, true, ""},
        SignInCase{"InternalError", DeviceSignInStatus::InternalError, "", std::nullopt, true, true, true, ""},
        SignInCase{"BlankCode", DeviceSignInStatus::Success, "  ", std::nullopt, true, true, true, ""},
        SignInCase{"CodeRefusedByAuthentication", DeviceSignInStatus::Success, "code-456",
                   ServiceErrorKind::Authentication, true, true, true, " \n Potato:41"},
        SignInCase{"CodeRefusedByRequest", DeviceSignInStatus::Success, "code-789", ServiceErrorKind::Request, true,
                   true, true, " \n Tomato:41"},
        SignInCase{"NothingWorks", DeviceSignInStatus::Canceled, "", std::nullopt, false, false, true, ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// Here every step is refused outright. The first failure is only logged, the sign-in is still
// tried, and the last failure leaves the player signed out without an exception reaching StartUp.
TEST_F(BackendTest, ServicesThatDoNotStartOrNeverAnswerLeaveTheGameOfflineWithDefaults) {
    _services->Gaming->InitialiseReplies.Fail(ServiceError(ServiceErrorKind::Network, 0, "services unreachable"));
    _services->DeviceGames->SignInReplies.Answer(DeviceSignInStatus::InternalError);
    _services->Authentication->AnonymousReplies.Fail(ServiceError(ServiceErrorKind::Network, 0, "still unreachable"));
    Platform::LogCapture log;
    StartUp();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "services unreachable"));
    EXPECT_TRUE(log.Contains("Sign in Result : False"));
    EXPECT_FALSE(Backend::IsSignedIn());

    // Signed out: the settings fetch is skipped and the compiled-in values stay.
    RemoteConfig::InitialiseDefaults();
    // The fetch count of 0 is what proves the skip. Comparing the settings alone would not, since
    // a failed fetch could leave the same defaults.
    SaveTests::Await(RemoteConfig::LoadConfigs());
    EXPECT_EQ(_services->RemoteSettings->FetchReplies.Calls(), 0);
    EXPECT_EQ(RemoteConfig::Globals, GlobalSettings{});

    // Being offline must not block the local save either: loading succeeds and the wallet holds
    // 200 gold.
    SaveTests::Container::Interface();
    EXPECT_TRUE(SaveTests::Await(SaveTests::Saves().Load()));
    EXPECT_EQ(SaveTests::TheWallet().Gold, 200);
    // The container outlives the test body unless it is reset, and its systems would then be
    // carried into the next test.
    SaveTests::Container::ResetForTests();
}

// Silence differs from failure: no reply ever arrives, so each await can finish only because the
// backend stops waiting. The login must then move on from the device to the anonymous sign-in and
// give up on that as well.
TEST_F(BackendTest, ServicesThatNeverAnswerAreGivenUpOnAndTheStartGoesOn) {
    _services->Gaming->InitialiseReplies.NeverAnswer();
    _services->DeviceGames->SignInReplies.NeverAnswer();
    _services->Authentication->AnonymousReplies.NeverAnswer();
    Platform::LogCapture log;
    SaveTests::Await(Backend::Initialise(), 1000);
    SaveTests::Await(Backend::LoginToCloud(), 1000);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "the services did not answer"));
    EXPECT_TRUE(log.Contains("Sign in failed, signing in anonymously."));
    EXPECT_TRUE(log.Contains("Sign in Result : False"));
    EXPECT_FALSE(Backend::IsSignedIn());

    // A settings fetch that never answers keeps the compiled-in values, even when it answers late.
    _services->Authentication->ForceSignedIn("player-1");
    _services->RemoteSettings->FetchReplies.NeverAnswer();
    SaveTests::Await(RemoteConfig::LoadConfigs(), 1000);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Exception, "the settings fetch did not answer"));
    Platform::RemoteSettingsResponse late;
    // The late value of 99 differs from the compiled-in 12, so applying it by mistake would show.
    // The frames stepped afterwards give a late continuation the chance to run before the check.
    late.Texts["GameSettings"] = R"({"MaxTrayItems": 99})";
    _services->RemoteSettings->FetchReplies.AnswerPending(late);
    SaveTests::StepFrames(3);
    EXPECT_EQ(RemoteConfig::Globals.MaxTrayItems, 12);

    // The abandoned calls are settled so nothing stays waiting on them.
    _services->Gaming->InitialiseReplies.AnswerPending();
    _services->DeviceGames->SignInReplies.AnswerPending(DeviceSignInStatus::Canceled);
    _services->Authentication->AnonymousReplies.AnswerPending();
    SaveTests::StepFrames(3);
}

// The device sign-in stays silent until the anonymous fallback has finished, then reports success.
// Following that late success would swap the player's account in the middle of a session.
TEST_F(BackendTest, ALateGamesServiceAnswerAfterTheAnonymousFallbackIsIgnored) {
    _services->DeviceGames->SignInReplies.NeverAnswer();
    // The code and its acceptance are both ready to succeed. If the late answer were followed,
    // nothing else would stop it, so the call counts of 0 show that the flow itself was abandoned.
    _services->DeviceGames->AccessCodeReplies.AnswerAlways(std::string("late-code"));
    _services->Authentication->AccessCodeReplies.AnswerAlways();
    SaveTests::Await(Backend::Initialise());
    SaveTests::Await(Backend::LoginToCloud(), 1000);
    ASSERT_TRUE(Backend::IsSignedIn());
    const std::string anonymous = Backend::PlayerId();

    _services->DeviceGames->SignInReplies.AnswerPending(DeviceSignInStatus::Success);
    SaveTests::StepFrames(5);
    EXPECT_EQ(_services->DeviceGames->AccessCodeReplies.Calls(), 0);
    EXPECT_EQ(_services->Authentication->AccessCodeReplies.Calls(), 0);
    EXPECT_EQ(Backend::PlayerId(), anonymous);
}

// An error with an empty message must still count as an error. Code that took an empty text for
// "no error" would carry on with the sign-in, so both steps that can fail this way are tried.
TEST_F(BackendTest, ASignInStepFailingWithoutAMessageIsAFailure) {
    struct Case {
        const char* Name;
        bool DeviceFails;
    };
    for (const Case& c : {Case{"device sign-in", true}, Case{"access code", false}}) {
        SCOPED_TRACE(c.Name);
        // New fakes for each round keep the call counts and the scripted replies of the first case
        // out of the second.
        _services = Platform::FakeServices::Install();
        const ServiceError silent(ServiceErrorKind::Internal, 0, "");
        if (c.DeviceFails) {
            _services->DeviceGames->SignInReplies.Fail(silent);
        } else {
            _services->DeviceGames->SignInReplies.Answer(DeviceSignInStatus::Success);
            _services->DeviceGames->AccessCodeReplies.Fail(silent);
        }
        // Authentication would accept any code offered, so a count of 0 shows that the failed step
        // stopped the flow before it.
        _services->Authentication->AccessCodeReplies.AnswerAlways();
        Platform::LogCapture log;
        StartUp();
        EXPECT_EQ(_services->Authentication->AccessCodeReplies.Calls(), 0);
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "The games service sign-in failed."));
        EXPECT_TRUE(log.Contains("Sign in failed, signing in anonymously."));
    }
}

// The sign-ins go directly to the authentication service and not through LoginToCloud, so these
// lines must appear whichever code starts the sign-in.
TEST_F(BackendTest, NoticesAreLogged) {
    SaveTests::Await(Backend::Initialise());
    Platform::LogCapture log;
    _services->Authentication->NextPlayerId = "player-77";
    SaveTests::Await(Platform::Services::Authentication().SignInAnonymously());
    Backend::Logout();
    _services->Authentication->AnonymousReplies.Fail(ServiceError(ServiceErrorKind::Request, 503, "busy"));
    try {
        SaveTests::Await(Platform::Services::Authentication().SignInAnonymously());
    } catch (const ServiceError&) {
    }
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Player signed in with id: player-77"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Player Signed Out!"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "503 | busy"));
}

// Swaps the fakes for the local services, which answer from files in the content folder. The base
// SetUp has to run first, since it installs the fakes and would otherwise replace the local
// services. The codes file is written and the folder overridden before the backend starts and the
// player signs in.
class LocalFunctionsTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        Platform::Services::UseLocalDefaults();
        _content.Write(Platform::LocalCloudCodeService::REDEEM_CODES_FILE, R"({"Codes": {
            "GOLDRUSH": {"Resources": {"1": 500, "3": 20}, "DefinitionRewards": ["4001", "-1", "x1"], "SingleUse": true}
        }})");
        Platform::ContentFolder::SetOverride(_content.Path());
        SaveTests::Await(Backend::Initialise());
        SaveTests::Await(Platform::Services::Authentication().SignInAnonymously());
    }
    TestSupport::TempFolder _content;
};

// The file holds only "GOLDRUSH", so finding "goldRush" proves the upper-casing. Resource keys "1"
// and "3" become Currency 500 and PremiumCurrency 20. Reward ids stay as raw text, even "-1" and
// "x1", because this step does not judge them. An unknown code gives an empty optional and not an
// error.
TEST_F(LocalFunctionsTest, FetchRedeemSendsTheCodeUpperCasedAndReadsTheReply) {
    const auto redeem = SaveTests::Await(Backend::FetchRedeem("goldRush"));
    ASSERT_TRUE(redeem.has_value());
    EXPECT_EQ(*redeem->Resources.TryGet(Inventory::ResourceType::Currency), 500);
    EXPECT_EQ(*redeem->Resources.TryGet(Inventory::ResourceType::PremiumCurrency), 20);
    EXPECT_EQ(redeem->DefinitionRewards, (std::vector<std::string>{"4001", "-1", "x1"}));
    EXPECT_TRUE(redeem->SingleUse);
    EXPECT_FALSE(SaveTests::Await(Backend::FetchRedeem("NOSUCHCODE")).has_value());
}

// With the clock held at a fixed moment the reply can be compared exactly. A time of 0 is a valid
// reply meaning the Unix epoch, not a missing value.
TEST_F(LocalFunctionsTest, GetTimeAnswersTheClock) {
    Platform::ManualClock clock(Platform::MakeUtc(2026, 12, 26, 5, 0, 0));
    clock.Install();
    EXPECT_EQ(SaveTests::Await(Backend::GetServerTime()), Platform::MakeUtc(2026, 12, 26, 5, 0, 0));
    EXPECT_EQ(Backend::ReadTimeReply(R"({"time": 0})"), Platform::MakeUtc(1970, 1, 1));
}

// The whole text must be a number, so the trailing space in "12 " is enough to refuse it. The
// largest signed 64-bit value, 9223372036854775807, is accepted, and one more gives nothing
// instead of wrapping or being clamped. Other negatives such as -7 are kept; -1 alone is refused.
TEST(RedeemTest, DefinitionIdsParseWholeSigned64BitNumbersExceptMinusOne) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {{"4001", 4001},
                                                                         {"-7", -7},
                                                                         {"-1", std::nullopt},
                                                                         {"x1", std::nullopt},
                                                                         {"12 ", std::nullopt},
                                                                         {"", std::nullopt},
                                                                         {"9223372036854775807", 9223372036854775807LL},
                                                                         {"9223372036854775808", std::nullopt}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(Redeem::ParseDefinitionId(text), expected) << text;
}

// A wrong overall shape rejects the whole reply: text that is not JSON, a root that is no object,
// or Resources given as an array. A bad entry inside a proper object costs only that entry, so
// "Diamonds" and the amount "many" vanish while Currency 5 stays. Absent reward and single-use
// fields are accepted.
TEST(RedeemTest, RepliesThatAreNotRedeemRecordsReadAsNothing) {
    EXPECT_FALSE(Redeem::FromJson("not json").has_value());
    EXPECT_FALSE(Redeem::FromJson("[1]").has_value());
    EXPECT_FALSE(Redeem::FromJson(R"({"Resources": [1]})").has_value());
    const auto partial = Redeem::FromJson(R"({"Resources": {"Currency": 5, "Diamonds": 9, "UnlockCurrency": "many"}})");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->Resources.Size(), 1u);
    EXPECT_EQ(*partial->Resources.TryGet(Inventory::ResourceType::Currency), 5);
}

// Keys may be names or the numbers 1 to 3, and amounts must be whole and between 1 and 2147483647.
// The row with 18446744073709551615 guards the conversion, as that value would turn into -1 in a
// signed 64-bit integer. A dropped entry leaves the record valid but empty and logs a warning.
TEST(RedeemTest, OnlyPositiveAmountsOfTheThreeWalletCurrenciesAreKept) {
    struct Case {
        const char* Entry;
        bool Kept;
    };
    const Case cases[] = {
        {R"("Currency": 5)", true},
        {R"("3": 2147483647)", true},
        {R"("Currency": -500)", false},
        {R"("PremiumCurrency": 0)", false},
        {R"("None": 10)", false},
        {R"("0": 10)", false},
        {R"("4": 10)", false},
        {R"("Currency": 2147483648)", false},
        {R"("Currency": 18446744073709551615)", false},
        {R"("Currency": 2.5)", false},
    };
    for (const auto& c : cases) {
        Platform::LogCapture log;
        // The entry is set between the braces, so the first row is parsed as {"Resources":
        // {"Currency": 5}}.
        const auto redeem = Redeem::FromJson(std::string(R"({"Resources": {)") + c.Entry + "}}");
        ASSERT_TRUE(redeem.has_value()) << c.Entry;
        EXPECT_EQ(redeem->Resources.Size(), c.Kept ? 1u : 0u) << c.Entry;
        EXPECT_EQ(log.Contains(Platform::LogLevel::Warning, "is dropped"), !c.Kept) << c.Entry;
    }
}

}  // namespace
