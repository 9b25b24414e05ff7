/*
 * Sets up a small world of items and stations and shows the station screens over it, so that tests
 * can play them through their buttons. SetUp only creates the definitions; a test may still change
 * them before it calls StartScreens, which starts the systems and loads the scene. After that,
 * Build and Staff put stations and creatures in place, Tap presses widgets by path, and Step and
 * Wait move frames and the clock on. The screen size and the list of build mode entries are shared
 * by all tests, so they are reset around each one.
 */
#include "game/screens/support/station_screens_fixture.h"
#include "game/support/tap_pace.h"

#include "game/architecture/definition_library.h"
#include "game/common/tick_manager.h"
#include "game/inventory/recipe_manager.h"
#include "game/scenes/station_screens.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/support/picker_stand_in.h"
#include "game/ui/dialog_templates.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_driver.h"

namespace TestSupport {

namespace {

using Definitions::ItemResourceType;
using Definitions::StationCategory;

// Runs when the scene manager loads the registered scene. It is a free function with no fixture at
// hand, so the callback records its entries in a static list.
void BuildScene(Platform::Scene&) {
    auto* canvas = Platform::GameObject::Create("Canvas");
    canvas->AddComponent<Platform::RectTransform>();
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1080, 1920});
    Scenes::BuildStationScreens(*canvas, [](const std::shared_ptr<Definitions::StructureDefinition>& definition) {
        StationScreensFixture::BuildModeEntries.push_back(definition);
    });
    CreatureSelectPopup::Build(canvas);
    UI::DialogTemplates::BuildConfirmationPopup(canvas);
}

}  // namespace

// Static, so it outlives each test; SetUp clears it to keep one test's entries out of the next.
std::vector<std::shared_ptr<Definitions::StructureDefinition>> StationScreensFixture::BuildModeEntries;

void StationScreensFixture::SetUp() {
    FloorFixture::SetUp();
    BuildModeEntries.clear();
    // The same size as the canvas's reference resolution, so canvas units and screen pixels agree.
    Platform::Screen::SetSize(1080, 1920);
    _notifications = std::make_shared<Platform::FakeNotificationsService>();
    Platform::Services::SetNotifications(_notifications);
    _water = Add<Definitions::ItemDefinition>(110, "Water");
    _water->Type = ItemResourceType::PotionBase;
    _water->CanBeUsedInRecipe = true;
    _water->CraftingDisplayName = "Clear";
    _water->PotionUIColour = {0, 0, 1, 1};
    _dust = Add<Definitions::ItemDefinition>(111, "PlainDust");
    _dust->Type = ItemResourceType::Dust;
    _dust->CanBeUsedInRecipe = true;
    _dust->CraftingDisplayName = "Dusty";
    _dust->PotionUIColour = {1, 0, 0, 1};
    _dust->StatAdjuster =
        std::make_shared<Statistics::StatModifier>(Statistics::Statistic::CraftableSellPriceBoost, 5, 0);
    _ink = Add<Definitions::ItemDefinition>(112, "PlainInk");
    _ink->Type = ItemResourceType::Ink;
    _ink->CanBeUsedInRecipe = true;

    // Its StationCategory is left at the default, unlike the two benches below; the tests treat
    // the cauldron as the Potion station.
    _cauldron = Add<Definitions::StationDefinition>(210, "CauldronStation");
    _cauldron->DisplayName = "Cauldron";
    _cauldron->IsResponsibleForRecipeCrafting = true;
    _cauldron->HandlesWorldStatistic = Statistics::Statistic::PotionCreationTimeDecrease;
    _cauldron->BuildingUnlocksCreature = false;
    _scriptorium = Add<Definitions::StationDefinition>(211, "ScriptoriumStation");
    _scriptorium->DisplayName = "Scriptorium";
    _scriptorium->StationCategory = StationCategory::Scroll;
    _scriptorium->IsResponsibleForRecipeCrafting = true;
    _scriptorium->BuildingUnlocksCreature = false;
    _talismanBench = Add<Definitions::StationDefinition>(212, "TalismanBenchStation");
    _talismanBench->DisplayName = "Talisman Bench";
    _talismanBench->StationCategory = StationCategory::Amulet;
    _talismanBench->IsResponsibleForRecipeCrafting = true;
    _talismanBench->BuildingUnlocksCreature = false;
    _well = Add<Definitions::StationDefinition>(213, "WaterWellStation");
    // The well refers to the same item object that the tests edit, so a change to _water is seen
    // through the station too.
    _well->ItemProduct = _water;
    _well->BuildingUnlocksCreature = false;
    _mill = Add<Definitions::StationDefinition>(214, "PlainDustStation");
    _mill->ItemProduct = _dust;
    _mill->BuildingUnlocksCreature = false;
}

void StationScreensFixture::TearDown() {
    // The size set in SetUp is global and would otherwise carry over into later tests.
    Platform::Screen::Reset();
    FloorFixture::TearDown();
}

// Call once per test, after any change to the definitions. The order matters: the systems must run
// before the wallet and the library can be reached, and the scene must be registered before it is
// loaded.
void StationScreensFixture::StartScreens() {
    Start();
    ReachWorkshopLevel(1);
    // A game that loaded its save holds every currency, if only at zero.
    for (auto type : {Inventory::ResourceType::Currency, Inventory::ResourceType::UnlockCurrency,
                      Inventory::ResourceType::PremiumCurrency})
        Wallet().AddResource(type, 0, "TEST");
    auto& scenes = Platform::Runtime::Current().Scenes();
    // The test content lives in the library the systems were started with; it must outlast the load.
    scenes.MarkPersistent(Architecture::Core::DefinitionLibrary::instance()->GetGameObject());
    scenes.Register("StationScreens", BuildScene);
    ScreenManager::ViewManager::InitialiseManager();
    scenes.LoadScene("StationScreens");
    // Runs one frame so that the loaded screens can be found by path when this returns.
    Step();
}

// Adds the missing points in one go, then single points until the level is reached. With 40 points
// held and 100 required it adds 60. A level already reached is left alone.
void StationScreensFixture::ReachWorkshopLevel(int level) {
    auto& xp = *Workshop().Xp;
    if (xp.CurrentLevel() < level) xp.AddXp(xp.GetXpRequirementForLevel(level) - xp.TotalXp);
    // The requirement is worked out in single precision and may fall a point short.
    while (xp.CurrentLevel() < level) xp.AddXp(1);
}

void StationScreensFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
}

// The clock jumps by the whole span, but the recipe manager gets a single tick: waiting 30 seconds
// does not run 30 ticks.
void StationScreensFixture::Wait(std::chrono::seconds span) {
    _clock->Advance(span);
    System<Inventory::RecipeManager>().OnSecondTick();
    Step();
}

// Waits out the tap guard first, so that taps in quick succession are not swallowed by it. The
// result tells whether the click was taken, and a frame runs in either case.
bool StationScreensFixture::Tap(const std::string& path) {
    TestSupport::WaitOutTapGuard();
    const bool took = Platform::UiDriver::Click(path);
    Step();
    return took;
}

std::string StationScreensFixture::Text(const std::string& path) { return Platform::UiDriver::LabelText(path); }

bool StationScreensFixture::Visible(const std::string& path) { return Platform::UiDriver::IsVisible(path); }

// A path without a button also gives false, so a test expecting false cannot tell a disabled
// button from a missing one.
bool StationScreensFixture::Interactable(const std::string& path) {
    auto* button = Platform::UiDriver::Get<Platform::Button>(path);
    return button && button->IsInteractable();
}

// x is the station's place along one row of the floor, so give each station in a test its own. A
// refused placement is recorded as a failure and null is returned.
std::shared_ptr<World::Station> StationScreensFixture::Build(
    const std::shared_ptr<Definitions::StationDefinition>& definition, int x) {
    auto station = World().AddStructure({x, 0, 0}, definition);
    EXPECT_NE(station, nullptr);
    return station;
}

// Adds a new creature to the player's own on each call and assigns it at once, without going
// through the picker.
std::shared_ptr<Creatures::Creature> StationScreensFixture::Staff(const std::shared_ptr<World::Station>& station) {
    auto creature = OwnedCreature({});
    station->AssignCreature(creature);
    return creature;
}

}  // namespace TestSupport
