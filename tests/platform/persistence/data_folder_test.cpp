/*
 * Checks where the data folder is placed and when it is created. Resolve works out the path from
 * the environment without touching the disk, while Path also makes the folder and remembers that
 * it did so. That memory and the override outlive a single test, so the fixture resets them before
 * and after each one.
 */
#include "platform/persistence/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/persistence/file_layer.h"
#include "platform/persistence/temp_folder.h"

using namespace Platform;

namespace {

// Sets an environment variable for the scope of a test and puts the old value back.
class ScopedEnvironment {
public:
    // No value unsets the variable, while an empty string sets it to empty; the cases need both.
    // The old value is copied before the change, because setenv may invalidate the pointer from
    // getenv.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    // Just the pointer is kept, so the name must outlive this object. The tests pass string
    // literals.
    const char* _name;
    std::optional<std::string> _old;
};

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::Reset(); }
    void TearDown() override { DataFolder::Reset(); }
    TestSupport::TempFolder temp;
};

}  // namespace

TEST_F(DataFolderTest, ResolvesFromTheEnvironment) {
    struct Case {
        const char* Name;
        std::optional<std::string> Xdg;
        std::optional<std::string> Home;
        std::string Expected;
    };
    const std::string root = temp.Path();
    const Case cases[] = {
        {"XDG data home", root + "/xdg", root + "/home", root + "/xdg/idle-workshop"},
        {"XDG data home with a trailing slash", root + "/xdg/", root + "/home", root + "/xdg/idle-workshop"},
        {"no XDG data home", std::nullopt, root + "/home", root + "/home/.local/share/idle-workshop"},
        {"empty XDG data home", "", root + "/home", root + "/home/.local/share/idle-workshop"},
        {"relative XDG data home is ignored", "relative/xdg", root + "/home",
         root + "/home/.local/share/idle-workshop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both variables are set for one pass of the loop and restored at its end, so no case sees
        // the values of another.
        ScopedEnvironment xdg("XDG_DATA_HOME", c.Xdg);
        ScopedEnvironment home("HOME", c.Home);
        EXPECT_EQ(DataFolder::Resolve(), c.Expected);
        // Resolve has just run, so this shows that it creates nothing. The folder must appear
        // through Path below.
        EXPECT_FALSE(std::filesystem::exists(c.Expected));
        EXPECT_EQ(DataFolder::Path(), c.Expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.Expected));
        // Three cases share the path under home/.local/share, and the check that it does not exist
        // yet would fail for the second of them if the folder stayed.
        std::filesystem::remove_all(c.Expected);
        // A later run: the folder is made once per run.
        DataFolder::Reset();
    }
}

TEST_F(DataFolderTest, TheFolderIsMadeAgainForAnotherFolderOrFileLayer) {
    DataFolder::SetOverride(temp.File("first"));
    DataFolder::Path();
    DataFolder::SetOverride(temp.File("second"));
    DataFolder::Path();
    EXPECT_TRUE(std::filesystem::is_directory(temp.File("second")));
    // The folder is removed behind DataFolder's back. The path stays the same, so it is the new
    // file layer that makes the next Path call create it again.
    std::filesystem::remove_all(temp.File("second"));
    Platform::FileLayer::Set(std::make_shared<Platform::PosixFileLayer>());
    DataFolder::Path();
    EXPECT_TRUE(std::filesystem::is_directory(temp.File("second")));
    // Puts the default layer back for the tests that follow.
    Platform::FileLayer::Reset();
}

TEST_F(DataFolderTest, TheOverrideWinsUntilCleared) {
    ScopedEnvironment xdg("XDG_DATA_HOME", temp.File("xdg"));
    DataFolder::SetOverride(temp.File("chosen"));
    EXPECT_EQ(DataFolder::Path(), temp.File("chosen"));
    EXPECT_EQ(DataFolder::FullPath("Idle_Main_Save.qmv"), temp.File("chosen/Idle_Main_Save.qmv"));
    // An absolute path is returned as it is, not joined to the data folder.
    EXPECT_EQ(DataFolder::FullPath("/abs/file"), "/abs/file");
    DataFolder::ClearOverride();
    EXPECT_EQ(DataFolder::Resolve(), temp.File("xdg/idle-workshop"));
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsLoggedOnce) {
    // A plain file stands where a parent folder is needed, so creating blocker/data must fail.
    temp.Write("blocker", "a file where the folder should be");
    DataFolder::SetOverride(temp.File("blocker/data"));
    Platform::LogCapture log;
    DataFolder::Path();
    // The second call meets the same failure but must add no second line to the log.
    DataFolder::Path();
    int lines = 0;
    for (const auto& line : log.Lines())
        if (line.find("Data folder could not be created") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}
