#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/architecture/engine.h"
#include "game/program/game_loop.h"
#include "game/vocabulary/i_persistent.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/temp_folder.h"
#include "platform/runtime/runtime.h"

namespace {

std::set<std::string> SavedSystemNames() {
    std::set<std::string> names;
    for (auto* persistent : Architecture::Engine::Interface()->GetSystemsOfType<Architecture::IPersistent>())
        names.insert(std::string(dynamic_cast<Architecture::ITypeNamed*>(persistent)->GetTypeFullName()));
    return names;
}

int RunOnce(const std::string& folder) {
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
    Architecture::Core::ProgramOptions options;
    options.Headless = true;
    options.Frames = 30;
    options.Age = 30;
    options.DataDir = folder;
    return Architecture::Core::GameLoop::Run(options);
}

TEST(SaveAcrossRunsTest, ARunSavesWhenItQuitsAndTheNextRunLoadsThatFile) {
    TestSupport::TempFolder data;
    // A first start runs the tutorial, which holds saving: leaving then keeps nothing.
    ASSERT_EQ(RunOnce(data.Path()), 0);
    EXPECT_FALSE(data.Exists("Idle_Main_Save.qmv"));
    // A player past the tutorial has every system saved when the run quits.
    data.Write("Idle_Main_Save.qmv", R"({"World.Workshop_HasCompletedTutorial": true})");
    ASSERT_EQ(RunOnce(data.Path()), 0);
    ASSERT_TRUE(data.Exists("Idle_Main_Save.qmv"));
    const auto first = Platform::Json::parse(data.Read("Idle_Main_Save.qmv"));
    ASSERT_TRUE(first.is_object());
    const std::set<std::string> systems = SavedSystemNames();

    // Every key is the saving system's full type name, an underscore and the key name.
    const std::regex keyForm(R"(^([A-Za-z]+(\.[A-Za-z]+)+)_(\w+)$)");
    std::set<std::string> keys;
    for (const auto& [key, value] : first.items()) {
        keys.insert(key);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(key, match, keyForm)) << key;
        EXPECT_TRUE(systems.count(match[1].str())) << key;
    }

    Platform::LogCapture log;
    ASSERT_EQ(RunOnce(data.Path()), 0);
    EXPECT_TRUE(log.Contains("[SaveSystem] Load Finished!"));
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "[SaveSystem]"));
    const auto second = Platform::Json::parse(data.Read("Idle_Main_Save.qmv"));
    std::set<std::string> secondKeys;
    for (const auto& [key, value] : second.items()) secondKeys.insert(key);
    EXPECT_EQ(secondKeys, keys);
    // The first run's file became the backup when the second replaced it.
    EXPECT_EQ(Platform::Json::parse(data.Read("Idle_Main_Save.bak")), first);

    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
}

}  // namespace
