// The rewards popup drawn in the window: the names under the rewards read at one size, each inside
// its slot, however long the name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/architecture/definition_library.h"
#include "game/definitions/equipment_definition.h"
#include "game/program/game_loop.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/reward_popup_ui_data.h"
#include "game/ui/reward_ui_popup.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "window/screen_checks.h"
#include "window/window_fixture.h"

namespace {

using Architecture::Core::GameLoop;

constexpr int OPEN_FRAME = 20;
// Frames between opening and reading. Opened at frame 20, the names are read at frame 200; an
// opening later than about frame 220 would leave no frame for the reading within LAST_FRAME.
constexpr int SETTLE_FRAMES = 180;
constexpr int LAST_FRAME = 400;
constexpr const char* POPUP = "Canvas/RewardUIPopup/Root";

// Three cosmetics: the longest display name among them and two short ones.
std::vector<UI::RewardPopupUIData> RewardsWithALongName() {
    auto cosmetics = Architecture::Core::DefinitionLibrary::instance()->GetAll<Definitions::EquipmentDefinition>();
    std::stable_sort(cosmetics.begin(), cosmetics.end(),
                     [](const auto& a, const auto& b) { return a->DisplayName.size() > b->DisplayName.size(); });
    std::vector<UI::RewardPopupUIData> shown;
    // The sort puts the longest first, so with 12 cosmetics the picks are 11, 0 and 10: the long
    // name stands between the two shortest, with a neighbour on either side to run into. The
    // library must hold at least three, or the indexes repeat or wrap below zero.
    for (std::size_t i : {cosmetics.size() - 1, std::size_t{0}, cosmetics.size() - 2}) {
        UI::RewardPopupUIData entry;
        entry.Definition = cosmetics[i];
        shown.push_back(entry);
    }
    return shown;
}

struct NameRead {
    std::set<int> PixelSizes;
    int Pieces = 0;
    // Starts true and can only turn false, so it proves nothing until Pieces shows that names were
    // read.
    bool InsideSlots = true;
};

// Must run while the game's window is up, since ShownPieces returns nothing without one; the hook
// therefore calls it during the run.
NameRead ReadNames() {
    NameRead read;
    for (const auto& piece : TestSupport::ShownPieces({Platform::UiDriver::Find(POPUP)})) {
        if (!piece.Path.ends_with("RewardSlot/Label")) continue;
        ++read.Pieces;
        read.PixelSizes.insert(piece.PixelSize);
        // The path filter above makes the label's parent the slot itself.
        const auto slot = piece.Label->GetGameObject()->Parent()->GetComponent<Platform::RectTransform>()->WorldRect();
        read.InsideSlots = read.InsideSlots && piece.Box.X >= slot.X && piece.Box.XMax() <= slot.XMax() &&
                           piece.Box.Y >= slot.Y && piece.Box.YMax() <= slot.YMax();
    }
    return read;
}

class RewardPopupWindowTest : public TestSupport::WindowRunFixture {};

TEST_F(RewardPopupWindowTest, RewardNamesReadAtOneSizeInsideTheirSlots) {
    NameRead read;
    std::int64_t openedAt = -1;
    auto& runtime = Platform::Runtime::Current();
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&](float) {
        if (openedAt < 0 && runtime.FrameCount() >= OPEN_FRAME && Platform::UiDriver::Find("Canvas/RewardUIPopup")) {
            ScreenManager::ViewManager::OpenPopup<UI::RewardUIPopup>(ScreenManager::ViewData(RewardsWithALongName()));
            openedAt = runtime.FrameCount();
        }
        if (openedAt >= 0 && runtime.FrameCount() == openedAt + SETTLE_FRAMES) read = ReadNames();
    });
    ASSERT_EQ(GameLoop::Run(Options({"--frames", std::to_string(LAST_FRAME), "--age", "30", "--seed", "3", "--data-dir",
                                     ReturningPlayerFolder()})),
              0);
    ASSERT_GE(openedAt, 0);
    // At least three, not exactly three: a label laid in several pieces counts once for each.
    EXPECT_GE(read.Pieces, 3);
    EXPECT_EQ(read.PixelSizes.size(), 1u) << "the names side by side read at one size";
    EXPECT_TRUE(read.InsideSlots);
}

}  // namespace
