/*
 * Runs the real window with two items on the sell tray, clicks the first one and checks both the
 * sale and the picture. A hook in the input phase does its work in steps, counted from the frame
 * on which the tray is first found: add the items, press, release, read the results. The steps
 * leave their findings in local variables, which are compared only after the run has ended. The
 * saved picture is then sampled at positions taken from the live layout, so the scene must still
 * be there after the run.
 */
#include <cstdint>
#include <string>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/definitions/item_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/program/game_loop.h"
#include "game/ui/sell_tray/sell_track_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "window/window_fixture.h"

namespace {

using Architecture::Core::GameLoop;
using TestSupport::PushMouse;

class HudWindowTest : public TestSupport::WindowRunFixture {};

}  // namespace

TEST_F(HudWindowTest, TheHudAndTrayDrawOverTheFloorAndAClickSellsAnItem) {
    constexpr const char* TRAY = "Canvas/HUD/SafeArea/SellTray";
    auto& runtime = Platform::Runtime::Current();
    std::int64_t produced = -1;
    // Both start at -1, so the test cannot pass by doing nothing: without the steps, -1 would be
    // compared with 20.
    int goldBefore = -1;
    int goldAfter = -1;
    std::size_t widgetsAfter = 0;
    Platform::Vector2 clickAt{};
    auto gold = [] {
        return Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>()->GetResource(
            Inventory::ResourceType::Currency);
    };
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&](float) {
        auto* tray = Platform::UiDriver::Get<UI::SellTrackManager>(TRAY);
        if (!tray) return;
        const std::int64_t frame = runtime.FrameCount();
        if (produced < 0) {
            auto ether =
                Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::ItemDefinition>(
                    "Ether");
            auto& signal = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::AddItemToTray>();
            // The two prices differ, so the gain tells which item was sold: 21 for the first, 33
            // for the second, 54 for both.
            signal.Dispatch(ether, 21);
            signal.Dispatch(ether, 33);
            produced = frame;
        } else if (frame == produced + 120 && !tray->Widgets().empty()) {
            // Read right before the press, so gold gained earlier does not count as part of the
            // sale.
            goldBefore = gold();
            clickAt = Platform::UiDriver::CenterOf(tray->Widgets().front()->GetGameObject());
            PushMouse(SDL_MOUSEBUTTONDOWN, clickAt);
        } else if (frame == produced + 122) {
            PushMouse(SDL_MOUSEBUTTONUP, clickAt);
        } else if (frame == produced + 140) {
            // Leaves 18 frames after the release for the sale to go through. This last step falls
            // 140 frames after the tray is found, so in a run of 240 the tray must be there within
            // about the first 100.
            goldAfter = gold();
            widgetsAfter = tray->Widgets().size();
        }
    });
    const std::string shot = (_folder / "hud.png").string();
    ASSERT_EQ(GameLoop::Run(Options(
                  {"--frames", "240", "--age", "30", "--data-dir", ReturningPlayerFolder(), "--screenshot", shot})),
              0);

    ASSERT_GE(produced, 0) << "the tray never appeared";
    EXPECT_EQ(goldAfter, goldBefore + 21) << "the click did not sell the first item";
    EXPECT_EQ(widgetsAfter, 1u);

    const TestSupport::Picture picture = TestSupport::ReadPicture(shot);
    ASSERT_EQ(picture.Width, 450);
    ASSERT_EQ(picture.Height, 800);

    // The item left on the tray stands on its light plate.
    auto* tray = Platform::UiDriver::Get<UI::SellTrackManager>(TRAY);
    ASSERT_NE(tray, nullptr);
    ASSERT_EQ(tray->Widgets().size(), 1u);
    auto* slide = tray->Widgets().front()->GetGameObject()->Find("Slide");
    const Platform::Rect plate = slide->GetComponent<Platform::RectTransform>()->WorldRect();
    const std::uint8_t* light = picture.At(plate.X + plate.Width * 0.06f, plate.Y + plate.Height * 0.35f);
    // The three channels must average more than 200 of 255.
    EXPECT_GT(light[0] + light[1] + light[2], 600) << "no tray item plate drawn";

    // The bottom bar and the gold counter are dark plates with light text on them.
    auto darkPlateWithText = [&](const std::string& path) {
        auto* object = Platform::UiDriver::Find(path);
        if (!object) return testing::AssertionFailure() << path << " is missing";
        const Platform::Rect box = object->GetComponent<Platform::RectTransform>()->WorldRect();
        int dark = 0, bright = 0;
        // Leaves out a rim of two pixels, so the plate's edge and what lies behind it are not
        // counted.
        for (float y = box.Y + 2; y < box.YMax() - 2; y += 1)
            for (float x = box.X + 2; x < box.XMax() - 2; x += 1) {
                const std::uint8_t* p = picture.At(x, y);
                const int sum = p[0] + p[1] + p[2];
                // A sum below 250 is an average of about 83 or less, and one above 600 is over
                // 200. Pixels in between, such as the soft edges of letters, count as neither.
                if (sum < 250) ++dark;
                if (sum > 600) ++bright;
            }
        // Both kinds are required: a plate without text fails for lack of bright pixels, and text
        // without its plate for lack of dark ones.
        if (dark < 50 || bright < 20)
            return testing::AssertionFailure() << path << ": dark " << dark << ", bright " << bright;
        return testing::AssertionSuccess();
    };
    EXPECT_TRUE(darkPlateWithText("Canvas/HUD/SafeArea/GoldCounter"));
    EXPECT_TRUE(darkPlateWithText("Canvas/HUD/SafeArea/ButtonBar"));
}
