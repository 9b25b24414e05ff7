/*
 * Checks the registry that hands out the platform services: which local implementations it
 * supplies by default, how fakes replace them, and how a reset restores the defaults. One test
 * follows a whole sign-in, from the device account through an access code to a cloud save, to show
 * that the defaults work together. The last covers the command-line switch for starting offline.
 */
#include "platform/services/services.h"

#include <gtest/gtest.h>

#include "platform/services/fakes/fake_services.h"
#include "platform/services/local_authentication_service.h"
#include "platform/services/local_cloud_code_service.h"
#include "platform/services/local_network_reachability.h"
#include "platform/services/service_test_support.h"

using namespace Platform;
using TestSupport::StepUntilDone;

namespace {
class ServicesTest : public ::testing::Test {
protected:
    TestSupport::ServiceSandbox sandbox;
};
}  // namespace

TEST_F(ServicesTest, LocalDefaultsShareOneAccountBetweenDeviceSignInAndCloudCalls) {
    auto& device = Services::DeviceGames();
    device.Activate();
    // Has to finish before the access code is requested, since the code stands for the signed-in
    // device account.
    ASSERT_TRUE(StepUntilDone(device.ManualSignIn()));
    auto code = device.RequestServerSideAccessCode(true);
    ASSERT_TRUE(StepUntilDone(code));
    ASSERT_TRUE(StepUntilDone(Services::Authentication().SignInWithAccessCode(code.Result())));
    ASSERT_TRUE(Services::Authentication().IsSignedIn());
    auto save = Services::CloudSave().SaveBytes("Idle_Main_Save.qmv", {'{', '}'});
    ASSERT_TRUE(StepUntilDone(save));
    EXPECT_FALSE(save.IsFaulted());
    // The folder carries the id that Authentication reports, so both services must agree on the
    // account.
    EXPECT_TRUE(sandbox.Data().Exists("cloud/" + Services::Authentication().PlayerId() + "/files/Idle_Main_Save.qmv"));
}

TEST_F(ServicesTest, FakesSwapInAndResetBringsFreshLocalDefaults) {
    auto fakes = FakeServices::Install();
    // Compares addresses, because the registry must return the installed fake itself.
    EXPECT_EQ(&Services::Authentication(), fakes->Authentication.get());
    EXPECT_EQ(&Services::CloudCode(), fakes->CloudCode.get());
    EXPECT_EQ(&Services::Analytics(), fakes->Analytics.get());
    // Changes some state first, so the reset has something visible to undo.
    Services::Network().SetReachable(false);
    StaticResets::ResetAll();
    EXPECT_NE(dynamic_cast<LocalAuthenticationService*>(&Services::Authentication()), nullptr);
    EXPECT_NE(dynamic_cast<LocalCloudCodeService*>(&Services::CloudCode()), nullptr);
    EXPECT_TRUE(Services::Network().IsReachable());
    // Setting null does not leave the slot empty: the next access yields the local implementation
    // again.
    Services::SetCloudCode(nullptr);
    EXPECT_NE(dynamic_cast<LocalCloudCodeService*>(&Services::CloudCode()), nullptr);
}

TEST(NetworkReachabilityTest, OfflineFlagTurnsReachabilityOff) {
    struct Case {
        std::vector<std::string> Arguments;
        bool Reachable;
    };
    // The flag counts at any position but must match in full, so "--offline-mode" leaves the
    // network reachable.
    const Case cases[] = {
        {{}, true},
        {{"--headless"}, true},
        {{"--offline"}, false},
        {{"--headless", "--offline", "--dev"}, false},
        {{"--offline-mode"}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalNetworkReachability::ReachableFromArguments(c.Arguments), c.Reachable)
            << ::testing::PrintToString(c.Arguments);
    }
}
