/*
 * Starts the creature screens on a small scene of their own and lets tests play them by object
 * path. SetUp adds definitions to the base fixture's content, StartScreens then starts the systems
 * and loads the scene, and from there tests tap, read labels and step frames. Content a test wants
 * to change before the systems see it is therefore changed between the two. The Saved helpers read
 * the save file and not the live systems, so a test can tell whether a change was really written.
 */
#include "game/screens/creatures/creature_screens_fixture.h"
#include "game/support/tap_pace.h"

#include "game/architecture/definition_library.h"
#include "game/inventory/inventory_manager.h"
#include "game/scenes/creature_screens.h"
#include "game/scenes/creature_world_parts.h"
#include "game/scenes/station_screen_templates.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/dialog_templates.h"
#include "platform/persistence/save_serializer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_driver.h"

namespace TestSupport {

namespace {

// Passed to the scene manager as the builder for the test scene. The object names matter: the
// paths used by the tests begin at "Canvas".
void BuildScene(Platform::Scene&) {
    auto* world = Platform::GameObject::Create("World");
    Scenes::BuildCreatureWorldObjects(*world);
    auto* canvas = Platform::GameObject::Create("Canvas");
    canvas->AddComponent<Platform::RectTransform>();
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1080, 1920});
    // The station information popup asks the picker for a creature to put to work.
    Scenes::StationScreenTemplates::BuildBuildingInformationPopup(canvas);
    Scenes::BuildCreatureScreens(*canvas);
    UI::DialogTemplates::BuildConfirmationPopup(canvas);
}

}  // namespace

// The base goes first, as it provides the species and the Add and Trait helpers used here.
// TearDown runs the other way round and ends with the base.
void CreatureScreensFixture::SetUp() {
    FloorFixture::SetUp();
    Platform::Screen::SetSize(1080, 1920);
    _species->DisplayName = "Lily";
    _species->WorldObject = "Figure_Lily";
    _species->CanBeGrown = true;
    _ghost = Add<Definitions::CreatureDefinition>(301, "Ghost");
    _ghost->DisplayName = "Wisp";
    _ghost->Race = Definitions::CreatureRace::Ghosts;
    _ghost->WorldObject = "Figure_Wisp";
    _ghost->CanBeGrown = true;
    _growStation = Add<Definitions::StationDefinition>(220, "GrowStation");
    _growStation->DisplayName = "Seed Nursery";
    _growStation->BuildingUnlocksCreature = false;
    _respecStation = Add<Definitions::StationDefinition>(221, "RespecStation");
    _respecStation->DisplayName = "Mirror of Change";
    _respecStation->BuildingUnlocksCreature = false;
    // Strengths rise by one, 5, 6, 7 and 8, so sums over different traits can be told apart.
    for (int i = 0; i < 4; ++i)
        _traits.push_back(Trait(500 + i, Statistics::Statistic::EtherProductionDecrease, 5.0f + i));
    _hat = Add<Definitions::EquipmentDefinition>(600, "Cosmetic_Hat");
    _hat->DisplayName = "Pointed Hat";
    _hat->EquipSlot = Definitions::EquipSlotType::Top;
    _hat->WorldDisplay = "Cosmetic_Hat";
    // No amount is added to the wallet here, so the crown stays unowned unless a test grants it.
    _crown = Add<Definitions::EquipmentDefinition>(601, "Cosmetic_Crown");
    _crown->DisplayName = "Crown";
    _crown->EquipSlot = Definitions::EquipSlotType::Top;
    _crown->WorldDisplay = "Cosmetic_Crown";
}

void CreatureScreensFixture::TearDown() {
    Platform::Screen::Reset();
    FloorFixture::TearDown();
}

void CreatureScreensFixture::StartScreens() {
    Start();
    auto& scenes = Platform::Runtime::Current().Scenes();
    // The test content lives in the library the systems were started with; it must outlast the load.
    scenes.MarkPersistent(Architecture::Core::DefinitionLibrary::instance()->GetGameObject());
    // The scene has to be registered before it can be loaded by name.
    scenes.Register("CreatureScreens", BuildScene);
    ScreenManager::ViewManager::InitialiseManager();
    scenes.LoadScene("CreatureScreens");
    // One frame passes so that tests begin on a scene that has already been updated once.
    Step();
}

// Frames have a fixed length of a sixtieth of a second, so timed checks do not depend on the speed
// of the machine.
void CreatureScreensFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
}

// Half a frame is added before the cut to a whole number, so that a product just under 174 still
// gives 174 frames.
void CreatureScreensFixture::StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

bool CreatureScreensFixture::Tap(const std::string& path) { return Tap(Platform::UiDriver::Resolve(path)); }

std::string CreatureScreensFixture::Text(const std::string& path) { return Platform::UiDriver::LabelText(path); }

bool CreatureScreensFixture::Visible(const std::string& path) { return Platform::UiDriver::IsVisible(path); }

// A path without a button counts as not interactable, so a false result alone does not prove that
// the button is there.
bool CreatureScreensFixture::Interactable(const std::string& path) {
    auto* button = Platform::UiDriver::Get<Platform::Button>(path);
    return button && button->IsInteractable();
}

// True means that the topmost object at the centre leads to the same click handler as the target,
// not that the click changed anything. A missing object gives false, so an asserted tap also
// catches a wrong path.
bool CreatureScreensFixture::Tap(Platform::GameObject* object) {
    if (!object) return false;
    TestSupport::WaitOutTapGuard();
    // Whether the tap lands on this object's button: a button that closes its own screen is hidden
    // by the time the click returns, so this is asked before tapping.
    const auto hits = Platform::EventSystem::RaycastAll(Platform::UiDriver::CenterOf(object));
    auto* handler = Platform::EventSystem::FindClickHandlerObject(object);
    // The click is sent even when something else covers the object; the result then tells the test
    // that it was not on top.
    const bool onTop =
        handler && !hits.empty() && Platform::EventSystem::FindClickHandlerObject(hits.front().Object) == handler;
    Platform::UiDriver::Click(object);
    Step();
    return onTop;
}

// Hidden rows are passed over and the first match wins, so names should be unique among the shown
// rows.
Platform::GameObject* CreatureScreensFixture::RowNamed(const std::string& contentPath, const std::string& name) {
    auto* content = Platform::UiDriver::Find(contentPath);
    if (!content) return nullptr;
    for (auto* row : content->Children())
        if (row->ActiveSelf() && Platform::UiDriver::LabelText(row->Find("Name")) == name) return row;
    return nullptr;
}

std::shared_ptr<World::Station> CreatureScreensFixture::Build(
    const std::shared_ptr<Definitions::StationDefinition>& definition, int x) {
    // Floor and depth are fixed at 0, so stations built in one test need different x values.
    auto station = World().AddStructure({x, 0, 0}, definition);
    EXPECT_NE(station, nullptr);
    return station;
}

Platform::Json CreatureScreensFixture::SavedFile() const {
    auto bytes = Platform::SaveSerializer::LoadRawBytes(_settings);
    if (!bytes) return {};
    // The last argument turns exceptions off, so a damaged file does not end the test with a
    // throw.
    return Platform::Json::parse(bytes->begin(), bytes->end(), nullptr, false);
}

int CreatureScreensFixture::SavedAmount(Inventory::ResourceType type) const {
    const auto file = SavedFile();
    const auto it = file.find("Inventory.InventoryManager_TotalResources");
    // -1 means that the section was never saved, while 0 means that it was saved without an entry
    // for this resource.
    if (it == file.end()) return -1;
    for (const auto& entry : *it)
        if (entry.value("Key", -1) == static_cast<int>(type)) return entry.value("Value", -1);
    return 0;
}

// Gives a null value when the section or the creature is missing, which is how a test sees that a
// release was saved.
Platform::Json CreatureScreensFixture::SavedCreature(const std::string& guid) const {
    const auto file = SavedFile();
    const auto it = file.find("Creatures.CreatureManager_OwnedCreatures");
    if (it == file.end()) return {};
    for (const auto& creature : *it)
        if (creature.value("Guid", std::string()) == guid) return creature;
    return {};
}

std::size_t CreatureScreensFixture::SavedCreatureCount() const {
    const auto file = SavedFile();
    const auto it = file.find("Creatures.CreatureManager_OwnedCreatures");
    return it == file.end() ? 0 : it->size();
}

}  // namespace TestSupport
