/*
 * Creates creature figures at stations and runs an endless routine that sends idle ones to rest.
 * Rest stations reach _allLeisureStations by two ways: the grid signal subscribed to in OnEnable,
 * and a look through the world manager while the list is still empty. On each round SendOneToRest
 * compares that list with the living figures and pairs one free station with one idle figure. Who
 * is busy is not stored here but read from each figure's TargetLeisureStation.
 */
#include "game/creatures/world_creature_manager.h"

#include <algorithm>

#include "game/architecture/engine.h"
#include "game/architecture/signals/grid_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/collection_extension.h"
#include "game/common/debug_log.h"
#include "game/creatures/creature.h"
#include "game/creatures/world_creature.h"
#include "game/definitions/station_definition.h"
#include "game/world/station.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/assets/asset_loader.h"
#include "platform/core/random.h"
#include "platform/runtime/game_object.h"

namespace Creatures {

using Architecture::Extensions::DebugLog;

::Architecture::IArchitecture* WorldCreatureManager::TargetArchitecture() const {
    return ::Architecture::Engine::Interface();
}

bool WorldCreatureManager::IsRestSpot(const std::shared_ptr<World::Station>& station) {
    return station && station->TargetDefinition && station->TargetDefinition->GeneratesXp;
}

void WorldCreatureManager::OnEnable() {
    // The listener holds a Ref instead of a bare this, so a signal that comes after the manager is
    // gone finds null and does nothing.
    Platform::Ref<WorldCreatureManager> self(this);
    _stationPlaced =
        ::Architecture::Signals::SignalRegistry::Get<::Architecture::Signals::OnGridSlotStationChanged>().AddListener(
            [self](const World::GridCell&, const std::shared_ptr<World::Station>& station) {
                if (auto* manager = self.Get()) manager->OnStationPlaced(station);
            });
}

// Overwriting the held subscription lets go of it, the counterpart of the one taken in OnEnable.
void WorldCreatureManager::OnDisable() { _stationPlaced = {}; }

void WorldCreatureManager::OnStationPlaced(const std::shared_ptr<World::Station>& station) {
    if (IsRestSpot(station)) _allLeisureStations.push_back(station);
}

void WorldCreatureManager::Start() { StartCoroutine(RestScheduler()); }

World::WorldManager* WorldCreatureManager::GetWorldManager() {
    // Looked up on first use and kept; while the system is not found the pointer stays null and
    // the next call tries again.
    if (!_worldManager) _worldManager = GetSystem<World::WorldManager>();
    return _worldManager;
}

WorldCreature* WorldCreatureManager::GenerateCharacter(const std::shared_ptr<Creature>& creature,
                                                       World::WorldStation* station, Platform::Transform* root) {
    if (!creature || !creature->Definition || !station) return nullptr;
    auto figureTemplate = Platform::AssetLoader::Current().GetTemplate(creature->Definition->WorldObject);
    Platform::GameObject* figure = figureTemplate ? figureTemplate->Instantiate(GetGameObject()) : nullptr;
    // Reached both when no template exists for the key and when instantiating it gives nothing;
    // callers must be ready for a null figure.
    if (!figure) {
        DebugLog::LogError<WorldCreatureManager>("Could not fetch visuals for " + creature->Definition->DisplayName +
                                                 "!");
        return nullptr;
    }
    const Platform::Vector3 spot = root ? root->Position() : station->GetTransform().Position();
    figure->GetTransform().SetPosition(spot);
    auto* worldCreature = figure->AddComponent<WorldCreature>();
    // Set before LinkCreature, so the creature already knows its station when the figure is linked
    // to it.
    creature->CurrentStation = station->GetStation();
    worldCreature->LinkCreature(creature);
    // The list keeps a Ref, not ownership: the figure may be destroyed elsewhere, and
    // ManagedCreatures then drops it.
    _managedCreatures.emplace_back(worldCreature);
    return worldCreature;
}

std::vector<WorldCreature*> WorldCreatureManager::ManagedCreatures() {
    // A figure its station has destroyed leaves the list.
    _managedCreatures.erase(
        std::remove_if(_managedCreatures.begin(), _managedCreatures.end(),
                       [](const Platform::Ref<WorldCreature>& figure) { return !figure.IsAlive(); }),
        _managedCreatures.end());
    std::vector<WorldCreature*> out;
    for (const auto& figure : _managedCreatures) out.push_back(figure.Get());
    return out;
}

void WorldCreatureManager::SendOneToRest() {
    // Fetched first so that dead figures are gone before their targets are compared below; the raw
    // pointers are used within this call and not kept.
    const auto figures = ManagedCreatures();
    // Rest spots whose station has no scene object have nowhere to stand.
    _availableStations.clear();
    for (const auto& station : _allLeisureStations) {
        if (!station->GetWorldStation()) continue;
        const bool taken = std::any_of(figures.begin(), figures.end(),
                                       [&](const WorldCreature* f) { return f->TargetLeisureStation == station; });
        if (!taken) _availableStations.push_back(station);
    }
    if (_availableStations.empty() || figures.empty()) return;
    // Taking the station out of the list has no lasting effect, since _availableStations is
    // rebuilt on each call.
    auto station = Architecture::Extensions::CollectionExtension::RandomItemRemove(_availableStations);
    std::vector<WorldCreature*> idle;
    for (auto* figure : figures)
        if (!figure->TargetLeisureStation) idle.push_back(figure);
    if (idle.empty()) return;
    // Relies on Range leaving out its upper bound: with three idle figures the index is 0, 1 or 2.
    idle[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(idle.size())))]->MoveToStation(station);
}

Platform::Routine WorldCreatureManager::RestScheduler() {
    while (ManagedCreatures().empty()) co_await Platform::NextFrame();
    // Either source ends this wait: a station found in the world here, or one added by
    // OnStationPlaced between two looks.
    while (_allLeisureStations.empty()) {
        if (auto* world = GetWorldManager())
            for (const auto& station : world->StationsGivingExperience())
                if (IsRestSpot(station)) _allLeisureStations.push_back(station);
        co_await Platform::WaitForSeconds(1);
    }
    co_await Platform::WaitForSeconds(CheckTimeInSeconds);
    while (true) {
        SendOneToRest();
        // Two waits make the pause between attempts twice the setting: at the default of 1, the
        // first attempt comes after one second and later ones two seconds apart. The field is read
        // at each wait, so a change takes effect at the next one.
        co_await Platform::WaitForSeconds(CheckTimeInSeconds);
        co_await Platform::WaitForSeconds(CheckTimeInSeconds);
    }
}

}  // namespace Creatures
