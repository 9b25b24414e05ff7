/*
 * Drives the save system with damaged and unwritable files and checks what the info popup then
 * tells the player. The cases load the save before the scene is built, so a problem found while
 * loading already exists when the scene starts. The scene holds the notice screen and the popup on
 * one canvas, and the popup's label is read back by its hierarchy path. Two cases swap in a static
 * file layer that cannot write.
 */
#include "game/scenes/save_notice_display.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "game/architecture/save_system.h"
#include "game/screen_manager/element_test_support.h"
#include "game/screen_manager/view_manager.h"
#include "game/support/systems_fixture.h"
#include "game/ui/dialog_templates.h"
#include "game/ui/info_popup.h"
#include "platform/persistence/file_layer.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_driver.h"

namespace {

using Architecture::Core::SaveSystem;
using Platform::UiDriver;
using ScreenManager::ViewManager;

constexpr const char* LABEL = "Canvas/InfoPopup/Root/Panel/Label";

class SaveNoticeDisplayTest : public TestSupport::SystemsFixture {
protected:
    void SetUp() override {
        SystemsFixture::SetUp();
        Platform::Screen::SetSize(1080, 1920);
        Start();
    }
    // Resetting the file layer here also covers a failed ASSERT, which leaves the test body early.
    void TearDown() override {
        Platform::FileLayer::Reset();
        SystemsFixture::TearDown();
    }

    SaveSystem& Saves() { return System<SaveSystem>(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
    }
    // Gives the task at most 50 frames, so a load that never completes returns false instead of
    // hanging the run. The result is read only after completion.
    bool Load() {
        auto task = Saves().Load();
        for (int i = 0; i < 50 && !task.IsCompleted(); ++i) Step();
        return task.IsCompleted() && task.Result();
    }
    void OpenScene() {
        auto& scenes = Platform::Runtime::Current().Scenes();
        scenes.Register("Notices", [](Platform::Scene&) {
            auto* canvas = ElementTestSupport::MakeCanvas();
            Scenes::BuildSaveNoticeScreen(*canvas);
            UI::DialogTemplates::BuildInfoPopup(canvas);
        });
        // With the manager already running, the scene load registers the popup it builds.
        ViewManager::InitialiseManager();
        scenes.LoadScene("Notices");
        Step(2);
    }
    bool PopupOpen() { return ViewManager::AccessPopup<UI::InfoPopup>()->IsOpen(); }
};

TEST_F(SaveNoticeDisplayTest, DamageFoundAtLoadIsShownWhenTheSceneStartsNamingTheKeptFile) {
    // Both the save and its backup hold cut-off JSON, so neither can be read and the load succeeds
    // by starting fresh.
    std::ofstream((_folder / SaveSystem::SAVE_FILE_NAME).string()) << "{\"damaged";
    std::ofstream((_folder / SaveSystem::BACKUP_FILE_NAME).string()) << "[1,";
    ASSERT_TRUE(Load());
    ASSERT_TRUE(Saves().StartedFreshAfterDamage());
    OpenScene();
    ASSERT_TRUE(PopupOpen());
    const std::string text = UiDriver::LabelText(LABEL);
    for (const auto& kept : Saves().DamagedFilesKeptAside()) EXPECT_NE(text.find(kept), std::string::npos) << kept;
    // A tap closes it, and it does not come back by itself.
    Platform::EventSystem::ClickAt({20, 20});
    Step(3);
    EXPECT_FALSE(PopupOpen());
}

TEST_F(SaveNoticeDisplayTest, ASaveThatFailsDuringPlayOpensTheDialog) {
    class NoWrites : public Platform::PosixFileLayer {
    public:
        Handle OpenForWrite(const std::string&) override { return INVALID_HANDLE; }
    };
    ASSERT_TRUE(Load());
    OpenScene();
    EXPECT_FALSE(PopupOpen());
    // Swapped in after the load and the scene start, so that only the save below meets it.
    Platform::FileLayer::Set(std::make_shared<NoWrites>());
    Saves().Save();
    Step();
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(UiDriver::LabelText(LABEL), SaveSystem::SAVE_FAILED_NOTICE);
}

TEST_F(SaveNoticeDisplayTest, ADisplayDestroyedThisFrameShowsNothingMore) {
    class NoWrites : public Platform::PosixFileLayer {
    public:
        Handle OpenForWrite(const std::string&) override { return INVALID_HANDLE; }
    };
    ASSERT_TRUE(Load());
    OpenScene();
    auto* display = Platform::Runtime::Current().Scenes().FindByName("SaveNotices");
    ASSERT_NE(display, nullptr);
    Platform::Destroy(display);
    Platform::FileLayer::Set(std::make_shared<NoWrites>());
    Saves().Save();
    // Checked both before and after a frame, since the previous case expects the dialog only once
    // a frame has run.
    EXPECT_FALSE(PopupOpen());
    Step();
    EXPECT_FALSE(PopupOpen());
}

}  // namespace
