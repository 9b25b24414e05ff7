/*
 * Ties a station's scene object to the station itself, its creature figure and its menu.
 * LinkStructure holds the station weakly and listens to its creature signal; OnCreatureChanged
 * then swaps the figure, and Moved passes it the new resting spot. The menu is created once, on
 * demand, and is linked to this object only while it is open. The edit-category subscription runs
 * from OnEnable to OnDisable, the creature subscription from linking until the next link or
 * destruction.
 */
#include "game/world/world_station.h"

#include "game/architecture/engine.h"
#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/decoration_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/debug_log.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/world_creature.h"
#include "game/creatures/world_creature_manager.h"
#include "game/world/station.h"
#include "game/world/station_menu.h"
#include "platform/assets/asset_loader.h"
#include "platform/audio/audio_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/world/sprite_renderer.h"

namespace World {

namespace {

// The marker component wins over the child found by name. The result is null when the object has
// neither, and CreatureRestingPosition then falls back to the station's own position.
Platform::GameObject* FindCharacterRoot(Platform::GameObject* object) {
    if (auto* marker = object->GetComponentInChildren<CharacterStationRoot>(true)) return marker->GetGameObject();
    return object->Find(WorldStation::CREATURE_POSITION);
}

// The edges count as covered: with bounds from (0, 0) to (2, 1), the point (2, 0.5) is inside and
// (2.1, 0.5) is not. `bottom` is written in both cases, so it means something only when the result
// is true.
bool Covers(const Platform::SpriteRenderer& renderer, Platform::Vector2 point, float& bottom) {
    Platform::Vector2 min, max;
    renderer.WorldBounds(min, max);
    bottom = min.y;
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

// Searches by dynamic_cast through the live components and returns the first that is a menu. A
// null object gives null, which lets Menu be asked before a canvas was spawned.
IStationMenu* MenuOn(Platform::GameObject* object) {
    if (!object) return nullptr;
    for (const auto& component : object->AllComponents())
        if (component->IsAlive())
            if (auto* menu = dynamic_cast<IStationMenu*>(component.get())) return menu;
    return nullptr;
}

}  // namespace

void WorldStation::Awake() { _characterRoot = FindCharacterRoot(GetGameObject()); }

void WorldStation::OnEnable() {
    Platform::Ref<WorldStation> self(this);
    _category = ::Architecture::Signals::SignalRegistry::Get<::Architecture::Signals::SelectEditCategory>().AddListener(
        [self](Definitions::DecorationLayer layer) {
            if (self) self->OnEditCategory(layer);
        });
}

void WorldStation::OnDisable() {
    _category.Release();
    _fade.Kill();
}

void WorldStation::OnEditCategory(Definitions::DecorationLayer layer) {
    // None is treated like Station, so the station fades out only while some other layer is being
    // edited.
    if (layer == Definitions::DecorationLayer::Station || layer == Definitions::DecorationLayer::None)
        _fade.FadeIn(GetGameObject());
    else _fade.FadeOut(GetGameObject());
}

void WorldStation::LinkStructure(const std::shared_ptr<Station>& station) {
    _station = station;
    // Dropped first, even for a null station, so the object stops reacting to the station it was
    // linked to before.
    _creatureChanged = {};
    if (station) {
        Platform::Ref<WorldStation> self(this);
        _creatureChanged =
            station->CreatureChanged.AddListener([self](const std::shared_ptr<Creatures::Creature>& creature) {
                if (auto* worldStation = self.Get()) worldStation->OnCreatureChanged(creature);
            });
        // The signal reports only later changes, so a creature that is already at the station has
        // to be shown here directly.
        if (station->HasCreature()) {
            auto* roster = ::Architecture::Engine::Interface()->GetSystem<Creatures::CreatureManager>();
            auto creature = roster ? roster->GetCreatureFromGuid(station->CurrentCreatureGuid) : nullptr;
            // A saved creature that is no longer in the roster gets no figure.
            if (creature) OnCreatureChanged(creature);
            else
                ::Architecture::Extensions::DebugLog::LogWarning<WorldStation>(
                    "No creature " + station->CurrentCreatureGuid + " for the station's figure");
        }
    }
}

void WorldStation::OnCreatureChanged(const std::shared_ptr<Creatures::Creature>& creature) {
    if (auto* figure = _managedCreature.Get()) Platform::Destroy(figure->GetGameObject());
    // Cleared before the early returns below, so ManagedCreature gives null when no new figure is
    // made.
    _managedCreature.Reset();
    if (!creature) return;
    auto* figures = ::Architecture::Engine::Interface()->GetMono<Creatures::WorldCreatureManager>();
    if (!figures) return;
    auto* root = _characterRoot.Get();
    _managedCreature = figures->GenerateCharacter(creature, this, root ? &root->GetTransform() : nullptr);
}

void WorldStation::OnDestroy() { _creatureChanged = {}; }

void WorldStation::SpawnUIParticle(int xp) {
    ::Architecture::Signals::SignalRegistry::Get<::Architecture::Signals::SpawnXpBoost>().Dispatch(
        GetTransform().Position(), xp);
}

void WorldStation::SpawnCanvas() {
    // The local pointer keeps the station alive during the call, because `key` refers to a string
    // inside its definition.
    auto station = GetStation();
    if (!station || !station->TargetDefinition || _spawnedCanvas) return;
    const std::string& key = station->TargetDefinition->CanvasUIPrefab;
    if (key.empty()) return;
    auto loaded = Platform::AssetLoader::Current().LoadTemplate(key);
    // A load that is not finished at once is not waited for. Nothing is spawned then, and the next
    // OpenCanvas tries again.
    if (!loaded.IsCompleted() || !loaded.Result().IsValid()) return;
    auto handle = loaded.Result();
    _spawnedCanvas = handle->Instantiate(GetGameObject());
    handle.Release();
    // Puts the new menu into the closed, unlinked state; OpenCanvas links and opens it afterwards.
    CloseCanvas();
}

IStationMenu* WorldStation::Menu() const { return MenuOn(_spawnedCanvas.Get()); }

void WorldStation::OpenCanvas() {
    Platform::AudioManager::Play("click");
    // The menu is made at the first tap: a large workshop would start with thousands of them.
    SpawnCanvas();
    if (auto* menu = Menu()) {
        // Linked before opening, so OpenMenu already has its station object to work with.
        menu->LinkStructure(this);
        menu->OpenMenu();
    }
}

void WorldStation::CloseCanvas() {
    if (auto* menu = Menu()) {
        menu->LinkStructure(nullptr);
        menu->CloseMenu();
    }
}

void WorldStation::Moved() {
    // The position is read at this moment, so the object must stand at its new place before Moved
    // is called.
    if (auto* figure = _managedCreature.Get()) figure->UpdateNewHomePosition(CreatureRestingPosition());
}

Platform::Vector3 WorldStation::CreatureRestingPosition() const {
    if (auto* root = _characterRoot.Get()) return root->GetTransform().Position();
    return GetTransform().Position();
}

bool WorldStation::IsDrawnAt(Platform::Vector2 point, float& bottom) const {
    auto* sprite = GetGameObject()->Find(SPRITE);
    auto* renderer = sprite ? sprite->GetComponent<Platform::SpriteRenderer>() : nullptr;
    // Covers comes last in the chain, so `bottom` stays untouched when the sprite is missing or
    // inactive.
    return renderer && sprite->ActiveInHierarchy() && Covers(*renderer, point, bottom);
}

}  // namespace World
