// Each creature screen drawn in the window on a small game, for a look at its layout: the frame is
// the window's size and the screen is open on it. With IDLE_SCREENSHOT_DIR set, the pictures are
// kept there. A name as long as a rename allows reads on its tile as a short one does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/creatures/creature_factory.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/player_name.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/trait_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/program/game_loop.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/bestiary_view.h"
#include "game/screens/creatures/creature_management_views.h"
#include "game/screens/creatures/creature_select_popup.h"
#include "game/screens/creatures/equipment_info_popup.h"
#include "game/screens/creatures/grow_station_popup.h"
#include "game/screens/creatures/trait_reroll_view.h"
#include "game/world/station.h"
#include "game/world/world_manager.h"
#include "platform/core/clock.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "window/screen_checks.h"
#include "window/window_fixture.h"

using Architecture::Core::GameLoop;
using Architecture::Core::ProgramOptions;
using ScreenManager::ViewData;
using ScreenManager::ViewManager;

namespace {

// The game is filled from inside the run, on this frame. The naming test counts on from it: the
// creatures button is clicked on frame 30 and the first name is typed on frame 60.
constexpr int SET_UP_FRAME = 20;

// A few stations, three creatures with traits and cosmetics, and money to spend.
std::shared_ptr<Creatures::Creature> SmallGame() {
    auto* library = Architecture::Core::DefinitionLibrary::instance();
    auto* world = Architecture::Engine::Interface()->GetSystem<World::WorldManager>();
    auto* wallet = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
    auto* roster = Architecture::Engine::Interface()->GetSystem<Creatures::CreatureManager>();
    // The three stations stand side by side in row -1, on columns 0, 1 and -1.
    for (const auto& [x, asset] :
         std::vector<std::pair<int, const char*>>{{0, "GrowStation"}, {1, "RespecStation"}, {-1, "WaterWellStation"}})
        world->AddStructure({x, -1, 0}, library->GetDefinitionByName<Definitions::StationDefinition>(asset));
    // The stations came with new creatures; their reveal is put away.
    if (auto* reveal = ViewManager::AccessPopup("UI.CreatureUnlockPopup")) reveal->Close();
    wallet->AddResource(Inventory::ResourceType::Currency, 250000, "TEST");
    wallet->AddResource(Inventory::ResourceType::UnlockCurrency, 40, "TEST");
    wallet->AddResource(Inventory::ResourceType::PremiumCurrency, 300, "TEST");
    const auto cosmetics = library->GetAll<Definitions::EquipmentDefinition>();
    // Takes indices 0, 2, 4 and so on, leaving the others unowned so that screens have both kinds
    // to show. Index 0 is among those owned, which the creatures' outfit and the CosmeticInfo case
    // both build on.
    for (std::size_t i = 0; i < cosmetics.size(); i += 2) wallet->AddEquipment(cosmetics[i]);
    const auto traits = library->GetAll<Definitions::TraitDefinition>();
    std::shared_ptr<Creatures::Creature> first;
    // Traits are dealt in turn and wrap around: with two traits the creatures get 0, 1 and 0. With
    // none loaded a null trait is passed, so the modulo never divides by zero. The levels come out
    // as 2, 3 and 4.
    for (int i = 0; i < 3; ++i) {
        auto creature = Creatures::CreatureFactory::CreateNew(
            nullptr, traits.empty() ? nullptr : traits[static_cast<std::size_t>(i) % traits.size()]);
        creature->CurrentLevel = 2 + i;
        if (!cosmetics.empty()) creature->SetEquipment(cosmetics.front());
        roster->AddCreature(creature);
        if (!first) first = creature;
    }
    // Set straight on the creature, not typed through the name field, so the screens opened on it
    // have a long name to lay out.
    first->CustomName = "Sir Reginald Longname";
    // Uses growth slot 0 unchecked, so the roster must already have at least one slot.
    roster->GetGrowthSlot(0)->BeginGrowth(600);
    return first;
}

// Name becomes both the test's suffix and the picture's file name, so it must be unique and made
// of letters and digits. Root is the path that must be visible when the run ends. Open receives
// the first creature from SmallGame, and cases that need none ignore it.
struct Case {
    const char* Name;
    const char* Root;
    std::function<void(const std::shared_ptr<Creatures::Creature>&)> Open;
};

class CreatureScreensWindowTest : public TestSupport::WindowRunFixtureOf<::testing::TestWithParam<Case>> {};

TEST_P(CreatureScreensWindowTest, IsDrawnOpenInThePortraitWindow) {
    const Case& c = GetParam();
    auto& runtime = Platform::Runtime::Current();
    // Registered before the run starts and called on each frame's input phase, though it acts on
    // one frame only. It holds the case by reference, which is sound because the parameter lives
    // as long as the test.
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&runtime, &c](float) {
        if (runtime.FrameCount() != SET_UP_FRAME) return;
        c.Open(SmallGame());
    });
    const std::string shot = (_folder / (std::string(c.Name) + ".png")).string();
    ProgramOptions options;
    std::string error;
    // 260 frames leave about 240 after the screen opens for it to settle before the picture is
    // taken. The fixed seed keeps random choices the same from run to run.
    ASSERT_TRUE(ProgramOptions::TryParse({"--frames", "260", "--age", "30", "--seed", "5", "--data-dir",
                                          TestSupport::ReturningPlayerFolder(_folder / "data"), "--screenshot", shot},
                                         options, error))
        << error;
    ASSERT_EQ(GameLoop::Run(options), 0);
    // file_size throws when the file does not exist, so a missing picture fails the test just as
    // an empty one does.
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
    // Asked after Run has returned, so it depends on the interface still being there to look up.
    EXPECT_TRUE(Platform::UiDriver::IsVisible(c.Root)) << c.Root;
    // The folder must already exist, because copy_file does not create it and throws instead.
    // Overwriting lets the same folder serve repeated runs.
    if (const char* keep = std::getenv("IDLE_SCREENSHOT_DIR"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / (std::string(c.Name) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CreatureScreensWindowTest,
    ::testing::Values(
        Case{"GrowStation", "Canvas/GrowStationPopup/Root",
             [](const auto&) { ViewManager::OpenPopup<UI::GrowStationPopup>(ViewData()); }},
        Case{"Reveal", "Canvas/CreatureUnlockPopup/Root",
             [](const auto&) {
                 // Opens no popup itself: the reveal has to come up as a result of the creature
                 // being created and announced. Taking front() requires at least one loaded trait.
                 auto* library = Architecture::Core::DefinitionLibrary::instance();
                 Creatures::CreatureFactory::CreateAddAndNotify(
                     nullptr, library->GetAll<Definitions::TraitDefinition>().front(), nullptr);
             }},
        Case{"Picker", "Canvas/CreatureSelectPopup/Root",
             [](const auto&) { ViewManager::OpenPopup<UI::CreatureSelectPopup>(ViewData()); }},
        Case{"Management", "Canvas/CreatureManagementViews/Root",
             [](const auto& creature) { ViewManager::OpenView<UI::CreatureManagementViews>(ViewData(creature)); }},
        Case{"Dressing", "Canvas/CreatureManagementViews/Root/Selected/EquipmentPanel",
             [](const auto& creature) {
                 // The view is opened first because the panel belongs to it, and the next line
                 // uses the view it gets back without a null check.
                 ViewManager::OpenView<UI::CreatureManagementViews>(ViewData(creature));
                 ViewManager::AccessView<UI::CreatureManagementViews>()->OpenEquipmentPanel();
             }},
        Case{"Respec", "Canvas/RespecView/Root",
             [](const auto& creature) { ViewManager::OpenPopup<UI::RespecView>(ViewData(creature)); }},
        Case{"Bestiary", "Canvas/BestiaryView/Root",
             [](const auto&) { ViewManager::OpenView<UI::BestiaryView>(ViewData()); }},
        Case{"CosmeticInfo", "Canvas/EquipmentInfoPopup/Root",
             [](const auto&) {
                 auto* wallet = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
                 // front() needs at least one unlocked item, which SmallGame provides by adding
                 // every second cosmetic.
                 ViewManager::OpenPopup<UI::EquipmentInfoPopup>(ViewData(wallet->GetUnlockedEquipment().front()));
             }}),
    [](const ::testing::TestParamInfo<Case>& testInfo) { return std::string(testInfo.param.Name); });

// The tile showing a name: the list's row whose name label holds it.
Platform::GameObject* TileNamed(Platform::GameObject* at, const std::string& name) {
    // The search ends at a row whether or not its name matches, so nothing inside a tile is ever
    // taken for another tile. The text must match in full; a name that was cut short on the label
    // is not found.
    if (at->Name == "CharacterSlotListRow") {
        auto* label = at->Find("Name");
        return label && label->GetComponent<Platform::Label>()->Text() == name ? at : nullptr;
    }
    // Depth first, and the first match wins, so two creatures with the same name would give the
    // earlier tile.
    for (auto* child : at->Children())
        if (auto* found = TileNamed(child, name)) return found;
    return nullptr;
}

// The defaults describe a tile that was not found. Its zero line count is what fails the test,
// since both flags start true. They start that way because ReadTile only ever turns them false.
struct TileText {
    int NamePixels = 0;
    std::size_t NameLines = 0;
    bool InsideTile = true;
    bool ClearOfRace = true;
};

// Works from the text pieces actually shown under the tile, so wrapping and overlap are measured
// as drawn and not taken from the label's settings.
TileText ReadTile(Platform::GameObject* tile) {
    TileText read;
    const auto box = tile->GetComponent<Platform::RectTransform>()->WorldRect();
    const auto pieces = TestSupport::ShownPieces({tile});
    std::vector<float> lineTops;
    for (const auto& piece : pieces) {
        if (!piece.Path.ends_with("/Name")) continue;
        read.NamePixels = piece.PixelSize;
        // Pieces on one line share the same top edge, so the distinct tops are the lines: tops of
        // 40, 40 and 22 make two. The comparison is exact, so tops that differ even slightly count
        // as separate lines.
        if (std::find(lineTops.begin(), lineTops.end(), piece.Box.YMax()) == lineTops.end())
            lineTops.push_back(piece.Box.YMax());
        // Folded over every piece, so one piece sticking out is enough to fail the tile. Touching
        // the edge still counts as inside.
        read.InsideTile = read.InsideTile && piece.Box.X >= box.X && piece.Box.XMax() <= box.XMax() &&
                          piece.Box.Y >= box.Y && piece.Box.YMax() <= box.YMax();
        for (const auto& race : pieces)
            if (race.Path.ends_with("/Race") && TestSupport::Overlap(piece.Box, race.Box)) read.ClearOfRace = false;
    }
    read.NameLines = lineTops.size();
    return read;
}

// The pixel sizes of the races shown on the tiles.
std::set<int> RaceSizes(Platform::GameObject* list) {
    // A set keeps each size once, so a single entry means that all the races shown agree. The
    // row's name is part of the suffix, which leaves out race labels elsewhere on the screen.
    std::set<int> sizes;
    for (const auto& piece : TestSupport::ShownPieces({list}))
        if (piece.Path.ends_with("CharacterSlotListRow/Race")) sizes.insert(piece.PixelSize);
    return sizes;
}

class CreatureNameTileWindowTest : public TestSupport::WindowRunFixture {};

TEST_F(CreatureNameTileWindowTest, TilesReadAtOneSizeAndALongNameKeepsToTwoLinesInsideItsTile) {
    // A short name first, for the size every tile's name reads at; then a long one of plain words,
    // one of the widest letters at the rename's limit, and the longest name a creature is born with.
    const std::vector<std::string> names = {"Tot", "Maximilian Thunderbottom",
                                            std::string(Creatures::PlayerName::MAX_LENGTH, 'W'),
                                            "MMMMMMMMMMMM MMMMMMMMMMM", "Toadstool Sage"};
    // The hook fills these locals by reference during the run, and they are judged after it. An
    // ASSERT inside the lambda would leave only the lambda and let the test go on.
    std::vector<TileText> read;
    std::set<int> raceSizes;
    bool opened = false;
    auto& runtime = Platform::Runtime::Current();
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&](float) {
        const auto frame = runtime.FrameCount();
        if (frame == SET_UP_FRAME) {
            // Full rows of tiles in every tab, whichever the screen opens on.
            SmallGame();
            auto* roster = Architecture::Engine::Interface()->GetSystem<Creatures::CreatureManager>();
            for (const auto& species :
                 Architecture::Core::DefinitionLibrary::instance()->GetAll<Definitions::CreatureDefinition>())
                for (int i = 0; i < 3; ++i)
                    roster->AddCreature(Creatures::CreatureFactory::CreateNew(species, nullptr));
        }
        // Ten frames after the set-up, so the creatures are on the roster before the screen opens.
        if (frame == SET_UP_FRAME + 10)
            opened = Platform::UiDriver::Click("Canvas/HUD/SafeArea/ButtonBar/CreaturesButton");
        // Each name gets 30 frames. Frame 60 is step 0 at 0, where the name is typed; frame 85 is
        // at 25, where the tile is read; frame 90 begins step 1.
        const auto step = (frame - SET_UP_FRAME - 40) / 30, at = (frame - SET_UP_FRAME - 40) % 30;
        // Early frames must be turned away before names is indexed. Frame 30, for example, works
        // out as step -1 at 0, which would type from outside the list.
        if (frame < SET_UP_FRAME + 40 || step >= static_cast<std::int64_t>(names.size())) return;
        const auto& name = names[static_cast<std::size_t>(step)];
        if (at == 0) {
            // The player clears the old name, then types the new one and submits it.
            constexpr const char* FIELD = "Canvas/CreatureManagementViews/Root/Selected/NameField";
            if (auto* field = Platform::UiDriver::Get<Platform::InputField>(FIELD)) {
                field->ActivateInputField();
                // Twice the rename limit in backspaces empties the field of any old name up to
                // that length; presses beyond the start have nothing left to remove.
                for (int i = 0; i < 2 * Creatures::PlayerName::MAX_LENGTH; ++i) field->Backspace();
            }
            Platform::UiDriver::TypeInto(FIELD, name, true);
        }
        // Leaves 25 frames for the rename to reach the tile and be laid out, and reads it five
        // frames before the next name is typed.
        if (at != 25) return;
        auto* tile = TileNamed(Platform::UiDriver::Find("Canvas/CreatureManagementViews/Root"), name);
        // A missing tile still adds an entry, which keeps read in step with names and pins the
        // failure on the right one.
        read.push_back(tile ? ReadTile(tile) : TileText{});
        if (step == 0) raceSizes = RaceSizes(Platform::UiDriver::Find("Canvas/CreatureManagementViews/Root"));
    });
    // With five names this comes to 220 frames. The last tile is read on frame 205, so a longer
    // list of names extends the run by itself.
    ASSERT_EQ(
        GameLoop::Run(Options({"--frames", std::to_string(SET_UP_FRAME + 40 + 30 * names.size() + 10), "--age", "30",
                               "--seed", "5", "--data-dir", TestSupport::ReturningPlayerFolder(_folder / "data")})),
        0);
    ASSERT_TRUE(opened);
    ASSERT_EQ(read.size(), names.size());
    // This size is the yardstick for all the others. If it were 0, tiles that were never found
    // would match it and pass the size check.
    ASSERT_GT(read.front().NamePixels, 0) << "the short name is shown on its tile";
    EXPECT_EQ(raceSizes.size(), 1u) << "the tiles side by side show their races at one size";
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(read[i].NamePixels, read.front().NamePixels) << "reads at the tiles' size";
        // Catches a tile that was not found, whose InsideTile and ClearOfRace would otherwise pass
        // on their defaults.
        EXPECT_GE(read[i].NameLines, 1u);
        EXPECT_LE(read[i].NameLines, 2u);
        EXPECT_TRUE(read[i].InsideTile);
        EXPECT_TRUE(read[i].ClearOfRace);
    }
}

}  // namespace
