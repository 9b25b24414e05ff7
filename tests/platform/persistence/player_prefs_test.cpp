/*
 * Checks that player preferences live in memory until Save writes them to one JSON file, and that
 * they come back from it after a restart. Ints and floats are kept in separate groups, but a key
 * belongs to one kind at a time. Damaged files and unfit entries read as defaults, and Save leaves
 * the file alone when nothing has changed. The tests often edit the file directly to tell values
 * in memory from values on disk.
 */
#include "platform/persistence/player_prefs.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/persistence/temp_folder.h"

using namespace Platform;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    TestSupport::PlatformSandbox sandbox;

    // Forgets the in-memory copy, as a new run would.
    static void Restart() { PlayerPrefs::Reset(); }
};

}  // namespace

TEST_F(PlayerPrefsTest, SavedValuesComeBackInTheNextRun) {
    PlayerPrefs::SetInt("TRACKING_ALLOWSANALYTICS", 1);
    // The smallest int is written as a sum because 2147483648 alone does not fit an int before the
    // minus is applied.
    PlayerPrefs::SetInt("Negative", -2147483647 - 1);
    PlayerPrefs::SetFloat("MusicVolume", 0.35f);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("TRACKING_ALLOWSANALYTICS"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Negative"), -2147483647 - 1);
    // Exact equality is meant: the float must survive the trip through JSON text without losing a
    // bit.
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 0.35f);
    EXPECT_TRUE(PlayerPrefs::HasKey("MusicVolume"));
}

TEST_F(PlayerPrefsTest, NothingReachesTheFileBeforeSave) {
    PlayerPrefs::SetInt("A", 5);
    EXPECT_FALSE(sandbox.Data().Exists(PlayerPrefs::FILE_NAME));
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    EXPECT_EQ(PlayerPrefs::GetInt("A", 9), 9);
}

TEST_F(PlayerPrefsTest, AKeyHoldsOneKindAndOtherKindsReadTheDefault) {
    PlayerPrefs::SetInt("Key", 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("Key", -1.0f), -1.0f);
    // Setting the key as a float drops its int value, so the int read below gives the default -1
    // and not the old 3.
    PlayerPrefs::SetFloat("Key", 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Key", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Key"), 2.5f);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Key", -1), -1);
    // The change of kind must reach the file too. An int 3 left there would come back after the
    // restart.
    EXPECT_EQ(PlayerPrefs::GetFloat("Key"), 2.5f);
}

TEST_F(PlayerPrefsTest, DeletedKeysStayDeletedAfterSave) {
    PlayerPrefs::SetInt("Gone", 1);
    PlayerPrefs::SetFloat("AlsoGone", 1.0f);
    PlayerPrefs::SetInt("Kept", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("Gone");
    PlayerPrefs::DeleteKey("AlsoGone");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
    // The first Save put these keys in the file, so the deletion has to count as a change and be
    // written, or they would return after the restart.
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
    EXPECT_FALSE(PlayerPrefs::HasKey("AlsoGone"));
    EXPECT_EQ(PlayerPrefs::GetInt("Kept"), 2);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Kept"));
}

TEST_F(PlayerPrefsTest, UnreadableFilesAndEntriesAreSkipped) {
    struct Case {
        const char* Name;
        const char* Text;
        bool WarningLogged;
    };
    // The last case mixes text for an int, a fraction and 4294967296, which is 2 to the power 32
    // and beyond an int. None may be converted: B must not become 3, nor Big wrap to 0.
    const Case cases[] = {
        {"not JSON", "{\"Ints\": {", true},
        {"not an object", "[1]", true},
        {"entries of the wrong kind", R"({"Ints": {"A": "text", "B": 3.5, "Big": 4294967296}, "Floats": {"F": "x"}})",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        sandbox.Data().Write(PlayerPrefs::FILE_NAME, c.Text);
        // The file is read again on the first Get after this, so the log capture below is open in
        // time to see the warning.
        Restart();
        LogCapture log;
        EXPECT_EQ(PlayerPrefs::GetInt("A", 7), 7);
        EXPECT_EQ(PlayerPrefs::GetInt("B", 7), 7);
        EXPECT_EQ(PlayerPrefs::GetInt("Big", 7), 7);
        EXPECT_EQ(PlayerPrefs::GetFloat("F", 7.0f), 7.0f);
        // Entries of the wrong kind are passed over without this warning, which is kept for a file
        // that cannot be used as a whole.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "Player preferences could not be read"), c.WarningLogged);
    }
}

TEST_F(PlayerPrefsTest, TheFileIsSmallReadableJson) {
    PlayerPrefs::SetInt("Age", 18);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Comparing parsed values leaves spacing free. The volume 0.5 has an exact binary form, so
    // float and double agree.
    EXPECT_EQ(Json::parse(sandbox.Data().Read(PlayerPrefs::FILE_NAME)),
              (Json{{"Ints", {{"Age", 18}}}, {"Floats", {{"Volume", 0.5}}}}));
}

TEST_F(PlayerPrefsTest, AFileNestedTooDeeplyIsIgnoredLikeADamagedOne) {
    sandbox.Data().Write(PlayerPrefs::FILE_NAME,
                         "{\"Ints\":{\"A\":1},\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
    LogCapture log;
    // The entry for A is well formed and comes before the deep part, yet the default 9 is expected
    // and not 1, as the file is refused whole.
    EXPECT_EQ(PlayerPrefs::GetInt("A", 9), 9);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not be read"));
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyWhatChanged) {
    PlayerPrefs::SetInt("A", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The value 2 on disk differs from the 1 in memory, so a needless write would show.
    sandbox.Data().Write(PlayerPrefs::FILE_NAME, "{\"Ints\":{\"A\":2}}");
    ASSERT_TRUE(PlayerPrefs::Save());  // nothing changed: the file is left alone
    EXPECT_EQ(sandbox.Data().Read(PlayerPrefs::FILE_NAME), "{\"Ints\":{\"A\":2}}");
}

TEST_F(PlayerPrefsTest, SettingAnIntToWhatItHoldsLeavesTheFileUnwritten) {
    PlayerPrefs::SetInt("Asked", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Rewritten on disk behind the prefs' back: a save that writes would put it back.
    sandbox.Data().Write(PlayerPrefs::FILE_NAME, "untouched");
    PlayerPrefs::SetInt("Asked", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(sandbox.Data().Read(PlayerPrefs::FILE_NAME), "untouched");

    // A different value does count as a change, so this Save replaces the planted text with proper
    // JSON.
    PlayerPrefs::SetInt("Asked", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Asked"), 2);
}
