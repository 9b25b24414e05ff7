/*
 * Saves, lists, loads and deletes byte files through the local cloud save service, which keeps
 * them on disk in a folder per signed-in player. The fake account decides whose folder a call
 * works on, and the manual clock supplies the upload time. Tests expecting success go through
 * Await, which steps frames and unwraps the result; tests expecting failure keep the task and
 * inspect its error.
 */
#include "platform/services/local_cloud_save_service.h"

#include <gtest/gtest.h>

#include "platform/services/fakes/fake_authentication_service.h"
#include "platform/services/service_test_support.h"
#include "platform/services/services.h"

using namespace Platform;
using TestSupport::ErrorOf;
using TestSupport::StepUntilDone;

namespace {

const std::vector<std::uint8_t> SAVE_BYTES = {'{', '"', 'G', '"', ':', '1', '}'};

class LocalCloudSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock.Install();
        Services::SetAuthentication(account);
        account->ForceSignedIn("PlayerOne");
    }

    // Waiting is checked with EXPECT because this returns a value, which gtest's fatal ASSERT
    // macros do not allow.
    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(StepUntilDone(task));
        return task.Result();
    }
    void Await(const Task<void>& task) {
        EXPECT_TRUE(StepUntilDone(task));
        task.Result();
    }

    TestSupport::ServiceSandbox sandbox;
    ManualClock clock{MakeUtc(2026, 5, 1, 8, 0, 0)};
    std::shared_ptr<FakeAuthenticationService> account = std::make_shared<FakeAuthenticationService>();
    LocalCloudSaveService cloud;
};

}  // namespace

TEST_F(LocalCloudSaveTest, FilesRoundTripWithTheirUploadTime) {
    EXPECT_TRUE(Await(cloud.ListFiles()).empty());
    // Metadata for an absent file is an empty optional, while loading an absent file faults with
    // NotFound, as the test with two players shows.
    EXPECT_FALSE(Await(cloud.GetMetadata("Idle_Main_Save.qmv")).has_value());
    Await(cloud.SaveBytes("Idle_Main_Save.qmv", SAVE_BYTES));
    // Separates the upload from the queries. The metadata must still say 08:00; a service that
    // stamped the time of the query would say 08:05.
    clock.Advance(std::chrono::minutes(5));

    EXPECT_EQ(Await(cloud.ListFiles()), (std::vector<std::string>{"Idle_Main_Save.qmv"}));
    const auto metadata = Await(cloud.GetMetadata("Idle_Main_Save.qmv"));
    ASSERT_TRUE(metadata.has_value());
    EXPECT_EQ(metadata->Key, "Idle_Main_Save.qmv");
    EXPECT_EQ(metadata->ModifiedTime, MakeUtc(2026, 5, 1, 8, 0, 0));
    EXPECT_EQ(metadata->Size, static_cast<std::int64_t>(SAVE_BYTES.size()));
    EXPECT_EQ(Await(cloud.LoadBytes("Idle_Main_Save.qmv")), SAVE_BYTES);
    EXPECT_TRUE(sandbox.Data().Exists("cloud/PlayerOne/files/Idle_Main_Save.qmv"));
}

TEST_F(LocalCloudSaveTest, ADeletedFileIsGoneFromTheListAndDeletingItAgainSucceeds) {
    Await(cloud.SaveBytes("Idle_Main_Save.qmv", SAVE_BYTES));
    Await(cloud.SaveBytes("Other.qmv", SAVE_BYTES));
    Await(cloud.DeleteFile("Idle_Main_Save.qmv"));
    // The second file shows that the delete removes one key and not the player's whole folder.
    EXPECT_EQ(Await(cloud.ListFiles()), (std::vector<std::string>{"Other.qmv"}));
    EXPECT_FALSE(Await(cloud.GetMetadata("Idle_Main_Save.qmv")).has_value());
    EXPECT_FALSE(sandbox.Data().Exists("cloud/PlayerOne/files/Idle_Main_Save.qmv"));
    // Deleting is idempotent: a key that is already gone counts as success.
    Await(cloud.DeleteFile("Idle_Main_Save.qmv"));
}

TEST_F(LocalCloudSaveTest, EachPlayerHasTheirOwnFolder) {
    Await(cloud.SaveBytes("Idle_Main_Save.qmv", SAVE_BYTES));
    // The same service object is used throughout, so the player has to be looked up anew for each
    // call and not remembered from the first.
    account->ForceSignedIn("PlayerTwo");
    EXPECT_TRUE(Await(cloud.ListFiles()).empty());
    auto missing = cloud.LoadBytes("Idle_Main_Save.qmv");
    ASSERT_TRUE(StepUntilDone(missing));
    ASSERT_TRUE(ErrorOf(missing));
    EXPECT_EQ(ErrorOf(missing)->Kind(), ServiceErrorKind::NotFound);
    // Writes one byte under the same key as the first player's seven. If the folders were shared,
    // the final load would return 'x'.
    Await(cloud.SaveBytes("Idle_Main_Save.qmv", {'x'}));
    account->ForceSignedIn("PlayerOne");
    EXPECT_EQ(Await(cloud.LoadBytes("Idle_Main_Save.qmv")), SAVE_BYTES);
}

TEST_F(LocalCloudSaveTest, CallsThatCannotBeServedFail) {
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        std::string Key;
        ServiceErrorKind Expected;
    };
    // The first four cases have a good player and network, so the key alone causes the refusal. A
    // bad player id is reported as Request, not InvalidArgument, because the caller's argument was
    // fine.
    const std::vector<Case> cases = {
        {"path in the key", [] {}, "../Idle_Main_Save.qmv", ServiceErrorKind::InvalidArgument},
        {"folder in the key", [] {}, "saves/main", ServiceErrorKind::InvalidArgument},
        {"hidden key", [] {}, ".metadata", ServiceErrorKind::InvalidArgument},
        {"empty key", [] {}, "", ServiceErrorKind::InvalidArgument},
        {"signed out", [this] { account->SignOut(); }, "Idle_Main_Save.qmv", ServiceErrorKind::NotSignedIn},
        {"player id that is a path", [this] { account->ForceSignedIn("../other"); }, "Idle_Main_Save.qmv",
         ServiceErrorKind::Request},
        {"offline", [] { Services::Network().SetReachable(false); }, "Idle_Main_Save.qmv", ServiceErrorKind::Network},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Undoes the previous case. Without it "signed out" or "offline" would leak into the next
        // one and hide the error being tested.
        account->ForceSignedIn("PlayerOne");
        Services::Network().SetReachable(true);
        c.Arrange();
        // Each of the four operations must apply the same checks and report the same kind,
        // including delete, which otherwise succeeds for a missing file.
        auto save = cloud.SaveBytes(c.Key, SAVE_BYTES);
        auto load = cloud.LoadBytes(c.Key);
        auto metadata = cloud.GetMetadata(c.Key);
        auto remove = cloud.DeleteFile(c.Key);
        // The tasks have to be finished before ErrorOf is asked, since a pending task is not
        // faulted and would look like a success.
        ASSERT_TRUE(StepUntilDone(save) && StepUntilDone(load) && StepUntilDone(metadata) && StepUntilDone(remove));
        ASSERT_TRUE(ErrorOf(save) && ErrorOf(load) && ErrorOf(metadata) && ErrorOf(remove));
        EXPECT_EQ(ErrorOf(remove)->Kind(), c.Expected);
        EXPECT_EQ(ErrorOf(save)->Kind(), c.Expected);
        EXPECT_EQ(ErrorOf(load)->Kind(), c.Expected);
        EXPECT_EQ(ErrorOf(metadata)->Kind(), c.Expected);
    }
    EXPECT_FALSE(sandbox.Data().Exists("cloud/other"));
    EXPECT_FALSE(sandbox.Data().Exists("Idle_Main_Save.qmv"));
}
