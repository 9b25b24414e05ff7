#include "game/scenes/main_scene_builder.h"

#include "game/architecture/definition_library.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/station_definition.h"
#include "game/scenes/main_scene_parts.h"
#include "game/scenes/scene_widgets.h"
#include "game/ui/dialog_templates.h"
#include "game/world/grid_link.h"
#include "game/world/offline_manager.h"
#include "game/world/world_station.h"
#include "platform/assets/asset_loader.h"
#include "platform/world/camera.h"
#include "platform/world/sprite_renderer.h"

namespace Scenes {

namespace {

using Platform::GameObject;
using W = SceneWidgets;

// Stations sort above rugs, structure decorations with stations.
constexpr int RUG_ORDER = 10;
constexpr int STRUCTURE_ORDER = 20;
constexpr Platform::Vector2 OBJECT_SIZE{3.2f, 3.2f};
constexpr Platform::Vector2 RUG_SIZE{4, 2};

GameObject* BuildObjectTemplate(GameObject* parent, const std::shared_ptr<const Platform::Sprite>& sprite,
                                int sortingOrder, Platform::Vector2 size, bool station) {
    auto* object = GameObject::Create("WorldObject", parent);
    auto* renderer = GameObject::Create("Sprite", object)->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SortingOrder = sortingOrder;
    renderer->Size = size;
    renderer->GetTransform().LocalPosition = {0, size.y * 0.35f, 0};
    if (station) {
        auto* spot = GameObject::Create(World::WorldStation::CREATURE_POSITION, object);
        spot->GetTransform().LocalPosition = {-1.2f, 0.2f, 0};
        spot->AddComponent<World::CharacterStationRoot>();
    }
    return object;
}

void RegisterObjectTemplate(const std::string& key, std::shared_ptr<const Platform::Sprite> sprite, int order,
                            Platform::Vector2 size, bool station) {
    if (key.empty()) return;
    Platform::AssetLoader::Current().RegisterTemplate(key, [sprite, order, size, station](GameObject* parent) {
        return BuildObjectTemplate(parent, sprite, order, size, station);
    });
}

}  // namespace

Platform::TileGrid MainSceneBuilder::FloorGrid() { return Platform::TileGrid({{-3, -4, 0}, {3, 2, 1}}, {4, 2}); }

void MainSceneBuilder::RegisterTemplates() {
    auto* library = Architecture::Core::DefinitionLibrary::instance();
    auto all = [](const auto&) { return true; };
    for (const auto& station : library->GetAll<Definitions::StationDefinition>(all))
        RegisterObjectTemplate(station->WorldObject, station->DisplaySprite, STRUCTURE_ORDER, OBJECT_SIZE, true);
    for (const auto& decoration : library->GetAll<Definitions::DecorationDefinition>(all)) {
        const bool rug = decoration->Layer == Definitions::DecorationLayer::Rug;
        RegisterObjectTemplate(decoration->WorldObject, decoration->DisplaySprite, rug ? RUG_ORDER : STRUCTURE_ORDER,
                               rug ? RUG_SIZE : OBJECT_SIZE, false);
    }
}

GameObject* MainSceneBuilder::BuildWorld() {
    auto* world = GameObject::Create(WORLD);
    auto* grid = GameObject::Create("Grid", world);
    auto* link = grid->AddComponent<World::GridLink>();
    link->Grid = FloorGrid();
    link->GridRenderer = GameObject::Create("GridLines", grid);
    link->DecorationParent = GameObject::Create("Decorations", grid);
    link->StructureParent = GameObject::Create("Structures", grid);
    GameObject::Create("OfflineManager", world)->AddComponent<World::OfflineManager>();
    return world;
}

GameObject* MainSceneBuilder::BuildCamera() {
    auto* object = GameObject::Create(CAMERA);
    object->GetTransform().LocalPosition = {0, -2, -10};
    object->AddComponent<Platform::Camera>()->OrthographicSize = CAMERA_SIZE;
    return object;
}

GameObject* MainSceneBuilder::BuildCanvas() { return W::Canvas(CANVAS); }

void MainSceneBuilder::Build(Platform::Scene&) {
    BuildCamera();
    GameObject* world = BuildWorld();
    BuildMainSceneWorldParts(*world);

    GameObject* canvas = BuildCanvas();
    BuildMainSceneScreens(*canvas);
    // The shared dialogs draw above every screen.
    UI::DialogTemplates::BuildRewardUIPopup(canvas);
    UI::DialogTemplates::BuildInfoPopup(canvas);
    UI::DialogTemplates::BuildConfirmationPopup(canvas);
    UI::DialogTemplates::BuildSmallLoadingScreen(canvas);
    UI::DialogTemplates::BuildBigLoadingScreen(canvas);
    UI::DialogTemplates::BuildParticleSpawner(canvas);
}

}  // namespace Scenes
