#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "game/screen_manager/view_manager.h"
#include "game/support/tap_pace.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_driver.h"

namespace TestSupport {

// A small scene built in code by the test, loaded on a fresh runtime at the reference screen size
// and played through the toolkit's driver.
class CodeSceneFixture : public ::testing::Test {
protected:
    CodeSceneFixture(std::string sceneName, std::function<void(Platform::Scene&)> build)
        : _sceneName(std::move(sceneName)), _build(std::move(build)) {}

    void SetUp() override {
        Reset();
        Platform::Screen::SetSize(1080, 1920);
        auto& scenes = Platform::Runtime::Current().Scenes();
        scenes.Register(_sceneName, _build);
        ScreenManager::ViewManager::InitialiseManager();
        scenes.LoadScene(_sceneName);
        Step();
    }
    void TearDown() override { Reset(); }

    static void Step() { Platform::Runtime::Current().StepFrame(1.0f / 60.0f); }
    // A tap as the player makes it: hit testing decides what takes it. (A button that hides itself
    // while handling the tap reads as not taken, so dialog buttons are checked by their effect.)
    static bool Tap(const std::string& path) {
        WaitOutTapGuard();
        const bool took = Platform::UiDriver::Click(path);
        Step();
        return took;
    }

private:
    static void Reset() {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        Platform::Screen::Reset();
    }

    std::string _sceneName;
    std::function<void(Platform::Scene&)> _build;
};

}  // namespace TestSupport
