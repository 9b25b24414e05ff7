/*
 * Checks that a data folder has one lock holder at a time, using several lock objects on the same
 * temporary folder. A second lock is refused until the first is released, and a missing folder
 * gives a different result from a held one.
 */
#include "platform/persistence/data_folder_lock.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/persistence/temp_folder.h"

using Platform::DataFolderLock;

TEST(DataFolderLockTest, AHeldFolderRefusesASecondLockUntilTheFirstLetsGo) {
    TestSupport::TempFolder folder;
    std::string error;
    DataFolderLock first;
    ASSERT_EQ(first.Acquire(folder.Path(), error), DataFolderLock::Result::Acquired) << error;
    {
        DataFolderLock second;
        EXPECT_EQ(second.Acquire(folder.Path(), error), DataFolderLock::Result::HeldElsewhere);
        EXPECT_FALSE(second.Held());
    }
    // The refused attempt released nothing of the first lock.
    DataFolderLock third;
    EXPECT_EQ(third.Acquire(folder.Path(), error), DataFolderLock::Result::HeldElsewhere);
    first.Release();
    // This is the object refused just above, so a failed Acquire leaves a lock that can be tried
    // again.
    EXPECT_EQ(third.Acquire(folder.Path(), error), DataFolderLock::Result::Acquired) << error;
    // The lock file stays behind; a lock file without a holder never blocks.
    third.Release();
    EXPECT_TRUE(folder.Exists(DataFolderLock::LOCK_FILE_NAME));
    DataFolderLock fourth;
    EXPECT_EQ(fourth.Acquire(folder.Path(), error), DataFolderLock::Result::Acquired) << error;
}

TEST(DataFolderLockTest, AFolderThatIsMissingIsUnavailableWithTheReason) {
    TestSupport::TempFolder folder;
    std::string error;
    DataFolderLock lock;
    // The child folder was never made. Acquire reports that instead of creating it, and the error
    // must contain its name.
    EXPECT_EQ(lock.Acquire(folder.File("missing"), error), DataFolderLock::Result::Unavailable);
    EXPECT_NE(error.find("missing"), std::string::npos);
}
