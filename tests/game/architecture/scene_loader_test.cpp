/*
 * Runs SceneLoader against a runtime in which one scene, Extra, is registered and creates a single
 * object, ExtraThing, when it loads. The tests watch the loader from outside, through the signal
 * it raises, its completion callbacks, the captured log and the handle it keeps under the scene's
 * name. A load through the loader stores that handle and an unload drops it. A scene loaded behind
 * the loader's back has no handle and goes by name instead.
 */
#include "game/architecture/scene_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/architecture/signals/engine_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace {

using Architecture::Core::SceneLoader;

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resets come first so that the registration and the loader's Initialise below act on
        // the fresh state.
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        Scenes().Register("Extra", [](Platform::Scene&) { Platform::GameObject::Create("ExtraThing"); });
        _loader.Initialise();
    }
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
    }
    static Platform::SceneManager& Scenes() { return Platform::Runtime::Current().Scenes(); }
    static void EndFrame() { Platform::Runtime::Current().StepFrame(1.0f / 60.0f); }

    SceneLoader _loader;
};

}  // namespace

TEST_F(SceneLoaderTest, ALoadTellsTheListenersThenCallsBackAndKeepsTheHandleUntilItsUnload) {
    std::vector<std::string> order;
    // The returned token must stay in scope: letting it go would remove the listener before the
    // load.
    auto heard = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnSceneLoaded>().AddListener(
        [&](Platform::Scene* scene) { order.push_back("loaded " + scene->Name()); });
    Platform::LogCapture log;
    _loader.LoadScene("Extra", Platform::LoadSceneMode::Additive, [&] { order.push_back("callback"); });
    EXPECT_EQ(order, (std::vector<std::string>{"loaded Extra", "callback"}));
    EXPECT_TRUE(log.Contains("Extra load operation complete!"));
    ASSERT_NE(_loader.GetHandle("Extra"), nullptr);
    EXPECT_TRUE(_loader.GetHandle("Extra")->IsValid());
    ASSERT_NE(Scenes().FindByName("ExtraThing"), nullptr);

    bool unloaded = false;
    _loader.UnloadScene("Extra", [&] { unloaded = true; });
    EXPECT_TRUE(unloaded);
    EXPECT_TRUE(log.Contains("Extra unload operation complete!"));
    EXPECT_EQ(_loader.GetHandle("Extra"), nullptr);
    // The callback and the dropped handle are checked straight after the unload, but the object's
    // absence only once a frame has been stepped.
    EndFrame();
    EXPECT_EQ(Scenes().FindByName("ExtraThing"), nullptr);
}

TEST_F(SceneLoaderTest, ASceneNotLoadedThroughTheLoaderIsUnloadedByName) {
    // Loads through the scene manager directly, so the loader holds no handle for Extra and has to
    // take its fallback path.
    Scenes().LoadScene("Extra", Platform::LoadSceneMode::Additive);
    Platform::LogCapture log;
    bool unloaded = false;
    _loader.UnloadScene("Extra", [&] { unloaded = true; });
    EXPECT_TRUE(log.Contains("Failed to find valid handle to unload for scene Extra, trying to unload manually"));
    EXPECT_TRUE(unloaded);
    EndFrame();
    EXPECT_EQ(Scenes().FindByName("ExtraThing"), nullptr);
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsLoggedAndThrownWithoutACallback) {
    Platform::LogCapture log;
    bool called = false;
    EXPECT_THROW(_loader.LoadScene("Missing", Platform::LoadSceneMode::Additive, [&] { called = true; }),
                 std::runtime_error);
    EXPECT_TRUE(log.Contains("Failed scene load operation"));
    EXPECT_FALSE(called);
    // A failed load must not leave a handle behind under the missing name.
    EXPECT_EQ(_loader.HandleCount(), 0u);
}
