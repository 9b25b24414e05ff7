/*
 * Builds the workshop scene as a camera, a tree of world objects and an interface canvas.
 * RegisterTemplates turns station and decoration records into keyed factories for world objects.
 * BuildWorld gathers the grid, input handlers and controllers in a Floor, which Build passes on so
 * that the interface is wired to the same instances. The order in Build matters: the floor
 * controls need the controllers, the edit button needs a panel made by the screens, and later
 * canvas children draw over earlier ones.
 */
#include "game/scenes/main_scene_builder.h"

#include "game/architecture/definition_library.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/station_definition.h"
#include "game/scenes/floor_controls_builder.h"
#include "game/scenes/kit/widget_kit.h"
#include "game/scenes/main_scene_parts.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/building/decoration_build_view.h"
#include "game/ui/dialog_templates.h"
#include "game/ui/ui_sound_manager.h"
#include "game/world/background_controller.h"
#include "game/world/build_controller.h"
#include "game/world/build_edit_controller.h"
#include "game/world/cam_helper.h"
#include "game/world/drag_handler.h"
#include "game/world/grid_link.h"
#include "game/world/offline_manager.h"
#include "game/world/table_controller.h"
#include "game/world/tap_handler.h"
#include "game/world/world_station.h"
#include "game/world/zoom_controller.h"
#include "platform/assets/asset_loader.h"
#include "platform/world/camera.h"
#include "platform/world/particle_system.h"
#include "platform/world/post_process_volume.h"
#include "platform/world/sprite_renderer.h"

namespace Scenes {

namespace {

using Platform::GameObject;

// Stations sort above rugs, structure decorations with stations.
constexpr int RUG_ORDER = 10;
constexpr int STRUCTURE_ORDER = 20;
// Half a cell wide: the drawings of side-by-side neighbours (half a cell apart across) meet
// without covering each other. Rugs lie flat on their whole cell.
constexpr Platform::Vector2 OBJECT_SIZE{2, 2};
// Equals the cell size in FloorGrid; change the two together.
constexpr Platform::Vector2 RUG_SIZE{4, 2};

constexpr const char* CREDITS =
    "Credits\n\n"
    "Idle Workshop\n"
    "Design, programming and sound\nThe Idle Workshop team\n\n"
    "Pictures\nNoto Color Emoji\nSIL Open Font License 1.1\n\n"
    "Text\nDejaVu fonts\n\n"
    "Sounds synthesized from tones and noise\n\n"
    "Thank you for playing!\n\n(Tap anywhere to close)";

// How a station's or decoration's world object is drawn.
struct ObjectLook {
    int SortingOrder = STRUCTURE_ORDER;
    Platform::Vector2 Size = OBJECT_SIZE;
    // Standing things rise from the middle of their cell; a rug lies on it.
    bool Flat = false;
    bool Station = false;
};

// The drawing goes on a child named by WorldStation::SPRITE, so it can be lifted while the root
// itself stays at the cell's position.
GameObject* BuildObjectTemplate(GameObject* parent, const std::shared_ptr<const Platform::Sprite>& sprite,
                                const ObjectLook& look) {
    auto* object = GameObject::Create("WorldObject", parent);
    auto* renderer = GameObject::Create(World::WorldStation::SPRITE, object)->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SortingOrder = look.SortingOrder;
    renderer->Size = look.Size;
    // A standing object of height 2 is lifted by 2 * 0.35 = 0.7; a flat one stays at 0.
    renderer->GetTransform().LocalPosition = {0, look.Flat ? 0 : look.Size.y * 0.35f, 0};
    if (look.Station) {
        // Beside the station's drawing, inside the cell.
        auto* spot = GameObject::Create(World::WorldStation::CREATURE_POSITION, object);
        // In the 4 by 2 diamond around the root, 1.3 / 2 + 0.1 / 1 = 0.75 is below 1, so the spot
        // lies within the cell.
        spot->GetTransform().LocalPosition = {-1.3f, -0.1f, 0};
        spot->AddComponent<World::CharacterStationRoot>();
    }
    return object;
}

void RegisterObjectTemplate(const std::string& key, std::shared_ptr<const Platform::Sprite> sprite,
                            const ObjectLook& look) {
    // Records without a template key are skipped, so nothing is registered under an empty key.
    if (key.empty()) return;
    // The factory can run long after this call, so it holds the sprite and the look by value; the
    // shared pointer keeps the sprite alive. Each run builds a new object.
    Platform::AssetLoader::Current().RegisterTemplate(
        key, [sprite, look](GameObject* parent) { return BuildObjectTemplate(parent, sprite, look); });
}

}  // namespace

// The upper bound is exclusive: x runs from -3 to 2 and y from -4 to 1, giving 6 by 6 = 36 cells
// on one layer. BuildWorld takes the grid link, tiles, lines and marker from here, so they agree
// on the cells.
Platform::TileGrid MainSceneBuilder::FloorGrid() { return Platform::TileGrid({{-3, -4, 0}, {3, 2, 1}}, {4, 2}); }

void MainSceneBuilder::RegisterTemplates() {
    auto* library = Architecture::Core::DefinitionLibrary::instance();
    auto all = [](const auto&) { return true; };
    for (const auto& station : library->GetAll<Definitions::StationDefinition>(all))
        RegisterObjectTemplate(station->WorldObject, station->DisplaySprite, {.Station = true});
    for (const auto& decoration : library->GetAll<Definitions::DecorationDefinition>(all)) {
        const bool rug = decoration->Layer == Definitions::DecorationLayer::Rug;
        // A rug gets order 10, the full 4 by 2 cell and no lift; the other layers take the
        // defaults, order 20 and 2 by 2.
        RegisterObjectTemplate(decoration->WorldObject, decoration->DisplaySprite,
                               rug ? ObjectLook{RUG_ORDER, RUG_SIZE, true, false} : ObjectLook{});
    }
}

// Links into the scene's object tree, all set by BuildWorld. It owns nothing, so copying it copies
// the links and not the objects.
struct MainSceneBuilder::Floor {
    World::GridLink* Grid = nullptr;
    World::TapHandler* Tap = nullptr;
    World::DragHandler* Drag = nullptr;
    World::BuildController* Build = nullptr;
    World::BuildEditController* Edit = nullptr;
    GameObject* Root = nullptr;
};

namespace {

std::shared_ptr<Definitions::DecorationDefinition> Decoration(const char* name) {
    return Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::DecorationDefinition>(
        name);
}

// One faint diamond per cell, shown while building or editing.
GameObject* BuildGridLines(GameObject* grid, const Platform::TileGrid& tiles) {
    auto* lines = GameObject::Create("GridLines", grid);
    const auto& bounds = tiles.Bounds();
    for (int x = bounds.Min.x; x < bounds.Max.x; ++x)
        for (int y = bounds.Min.y; y < bounds.Max.y; ++y) {
            const World::GridCell cell{x, y, 0};
            auto* renderer =
                GameObject::Create("Cell " + cell.ToString(), lines)->AddComponent<Platform::SpriteRenderer>();
            renderer->SetSprite("GridCell");
            renderer->Size = tiles.CellSize();
            // Order 9 puts the lines above the floor tiles at 8 and below the rugs at 10.
            renderer->SortingOrder = RUG_ORDER - 1;
            renderer->Tint = {1, 1, 1, 0.35f};
            // Half a cell height, 2 / 2 = 1, lifts the diamond from the point CellToWorld gives to
            // the middle of the cell.
            renderer->GetTransform().SetPosition(tiles.CellToWorld({x, y, 0}) +
                                                 Platform::Vector3(0, tiles.CellSize().y / 2, 0));
        }
    return lines;
}

// The workshop's floor: a checker of wooden diamonds under everything placed on the grid.
void BuildFloorTiles(GameObject* grid, const Platform::TileGrid& tiles) {
    auto* floor = GameObject::Create("FloorTiles", grid);
    const auto& bounds = tiles.Bounds();
    for (int x = bounds.Min.x; x < bounds.Max.x; ++x)
        for (int y = bounds.Min.y; y < bounds.Max.y; ++y) {
            auto* renderer = GameObject::Create("Tile " + World::GridCell{x, y, 0}.ToString(), floor)
                                 ->AddComponent<Platform::SpriteRenderer>();
            // A negative odd sum leaves a remainder of -1, so the test compares with 0: cell (-3,
            // -4) sums to -7 and is light, while (-3, -3) sums to -6 and is not.
            renderer->SetSprite((x + y) % 2 == 0 ? "FloorTile" : "FloorTileLight");
            renderer->Size = tiles.CellSize();
            renderer->SortingOrder = RUG_ORDER - 2;
            renderer->GetTransform().SetPosition(tiles.CellToWorld({x, y, 0}) +
                                                 Platform::Vector3(0, tiles.CellSize().y / 2, 0));
        }
}

// A golden diamond a little larger than the cell edit mode has selected (cell positions are cell
// centres): it lies under what stands there, so it shows as a rim around a rug or a station.
GameObject* BuildSelectionMarker(GameObject* world, const Platform::TileGrid& tiles) {
    auto* marker = GameObject::Create("SelectionMarker", world);
    auto* renderer = GameObject::Create("Sprite", marker)->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite("GridCell");
    // A 4 by 2 cell gives a 5 by 2.5 marker, which sticks out by 0.5 at the side tips and 0.25 at
    // the top and bottom.
    renderer->Size = tiles.CellSize() * 1.25f;
    renderer->SortingOrder = RUG_ORDER - 1;
    renderer->Tint = {1, 0.8f, 0.2f, 1};
    return marker;
}

// Wider and taller than the widest view from any point the camera may pan to.
constexpr float BACK_WALL_SIZE = 400;

// Also creates the post-processing volume and the table, which hang from the world and not from
// the returned background object.
GameObject* BuildBackdrop(GameObject* world) {
    auto* background = GameObject::Create("Background", world);
    // Raised so that its picture hangs above the floor, like a window on the back wall.
    background->GetTransform().LocalPosition = {0, 9, 20};
    auto* renderer = background->AddComponent<Platform::SpriteRenderer>();
    // Portrait, as the background pictures are.
    renderer->Size = {36, 64};
    renderer->SortingOrder = -100;
    auto* volume = GameObject::Create("PostProcessVolume", world)->AddComponent<Platform::PostProcessVolume>();
    volume->Profile = MainSceneBuilder::FALLBACK_PROFILE;
    auto* wall = GameObject::Create("Wall", background)->AddComponent<Platform::SpriteRenderer>();
    wall->SetSprite("UI_Panel");
    wall->Size = {BACK_WALL_SIZE, BACK_WALL_SIZE};
    // One below the picture's -100, so the wall fills the space around the picture without
    // covering it. As a child of the background it shares its offset.
    wall->SortingOrder = -101;
    auto* controller = background->AddComponent<World::BackgroundController>();
    controller->Renderer = renderer;
    controller->Wall = wall;
    controller->Default = Decoration(MainSceneBuilder::DEFAULT_BACKGROUND);
    controller->Fallback = MainSceneBuilder::FALLBACK_PROFILE;
    controller->PostProcessVolume = volume;

    auto* table = GameObject::Create("Table", world);
    table->GetTransform().LocalPosition = {0, -9, 0};
    auto* tableRenderer = table->AddComponent<Platform::SpriteRenderer>();
    tableRenderer->Size = {14, 4};
    // Higher than rugs at 10 and structures at 20, so the table draws over both.
    tableRenderer->SortingOrder = 50;
    auto* tableController = table->AddComponent<World::TableController>();
    tableController->Renderer = tableRenderer;
    tableController->Default = Decoration(MainSceneBuilder::DEFAULT_TABLE);
    return background;
}

}  // namespace

GameObject* MainSceneBuilder::BuildCamera() {
    auto* object = GameObject::Create(CAMERA);
    // At z -10 the camera stands in front of the floor at 0 and the background at 20.
    object->GetTransform().LocalPosition = {0, -2, -10};
    object->AddComponent<Platform::Camera>()->OrthographicSize = CAMERA_SIZE;
    object->AddComponent<World::ZoomController>();
    object->AddComponent<World::CamHelper>();
    return object;
}

// Creates things in order of need: the grid link and the input handlers come before the two
// controllers, which store pointers to them.
MainSceneBuilder::Floor MainSceneBuilder::BuildWorld() {
    Floor floor;
    floor.Root = GameObject::Create(WORLD);
    BuildBackdrop(floor.Root);

    auto* grid = GameObject::Create("Grid", floor.Root);
    floor.Grid = grid->AddComponent<World::GridLink>();
    floor.Grid->Grid = FloorGrid();
    BuildFloorTiles(grid, FloorGrid());
    // The lines have an object of their own, apart from the tiles, so they can be hidden while the
    // floor stays visible.
    floor.Grid->GridRenderer = BuildGridLines(grid, FloorGrid());
    floor.Grid->DecorationParent = GameObject::Create("Decorations", grid);
    floor.Grid->StructureParent = GameObject::Create("Structures", grid);

    auto* input = GameObject::Create("Input", floor.Root);
    floor.Tap = input->AddComponent<World::TapHandler>();
    floor.Drag = input->AddComponent<World::DragHandler>();
    floor.Drag->TapHander = floor.Tap;
    floor.Drag->CameraBounds = {{-14, -14}, {14, 8}};
    input->AddComponent<UI::UISoundManager>();

    // Shared by the build and edit controllers below, which also work on the same grid link and
    // input handlers.
    auto* particles = GameObject::Create("BuildParticles", floor.Root)->AddComponent<Platform::ParticleSystem>();
    floor.Build = GameObject::Create("BuildController", floor.Root)->AddComponent<World::BuildController>();
    floor.Build->GhostParent = GameObject::Create("GhostParent", floor.Root);
    floor.Build->VisibleGrid = floor.Grid;
    floor.Build->BuildParticles = particles;
    floor.Build->DragHandler = floor.Drag;
    floor.Build->TapHandler = floor.Tap;

    floor.Edit = GameObject::Create("BuildEditController", floor.Root)->AddComponent<World::BuildEditController>();
    floor.Edit->VisibleGrid = floor.Grid;
    floor.Edit->TapHandler = floor.Tap;
    floor.Edit->DragHandler = floor.Drag;
    floor.Edit->BuildParticles = particles;
    floor.Edit->SelectionMarker = BuildSelectionMarker(floor.Root, FloorGrid());

    GameObject::Create("OfflineManager", floor.Root)->AddComponent<World::OfflineManager>();
    return floor;
}

void MainSceneBuilder::BuildFloorControls(const Floor& floor, GameObject* canvas) {
    FloorControlsBuilder::Build(canvas, floor.Build, floor.Edit);
}

// Must run after the screens are built, because it finds the panel by its path under the canvas.
// If the path leads nowhere, it returns and the scene goes without this button.
void MainSceneBuilder::AttachEditButton(const Floor& floor, GameObject* canvas) {
    GameObject* panel = canvas->Find("DecorationBuildView/Root/Panel");
    if (!panel) return;
    // The listener captures this reference instead of the raw pointer, so a click can test whether
    // the controller is still there.
    Platform::Ref<World::BuildEditController> edit(floor.Edit);
    auto* button = Kit::Button("EditButton", panel, {0.5f, 0.5f}, {340, 110}, {0, 0}, "Arrange");
    // Replaces the zero offset given above: measured from the panel's centre, the 340 by 110
    // button now spans -390 to -50 across and -675 to -565 in height.
    button->GetGameObject()->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({-220, -620});
    button->onClick.AddPersistentListener([edit] {
        // The menu closes before edit mode opens, and it closes even when the controller is gone.
        ScreenManager::ViewManager::ClosePopup<UI::DecorationBuildView>();
        if (edit) edit->Open();
    });
}

void MainSceneBuilder::Build(Platform::Scene&) {
    BuildCamera();
    const Floor floor = BuildWorld();
    BuildMainSceneWorldParts(*floor.Root);

    GameObject* canvas = Kit::Canvas(CANVAS);
    // Added to the canvas first, so the screens and dialogs that follow draw over the floor
    // controls.
    BuildFloorControls(floor, canvas);
    BuildMainSceneScreens(*canvas);
    AttachEditButton(floor, canvas);
    // The shared dialogs draw above every screen.
    UI::DialogTemplates::BuildRewardUIPopup(canvas);
    UI::DialogTemplates::BuildInfoPopup(canvas);
    UI::DialogTemplates::BuildCreditPopup(canvas, CREDITS);
    UI::DialogTemplates::BuildConfirmationPopup(canvas);
    UI::DialogTemplates::BuildSmallLoadingScreen(canvas);
    UI::DialogTemplates::BuildBigLoadingScreen(canvas);
    UI::DialogTemplates::BuildParticleSpawner(canvas);
}

}  // namespace Scenes
