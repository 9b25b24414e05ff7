#include "game/world/world_station.h"

#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/decoration_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "platform/audio/audio_manager.h"
#include "game/world/station.h"
#include "game/world/station_menu.h"
#include "platform/assets/asset_loader.h"
#include "platform/runtime/game_object.h"

namespace World {

namespace {

Platform::GameObject* FindCharacterRoot(Platform::GameObject* object) {
    if (auto* marker = object->GetComponentInChildren<CharacterStationRoot>(true)) return marker->GetGameObject();
    return object->Find(WorldStation::CREATURE_POSITION);
}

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
    if (layer == Definitions::DecorationLayer::Station || layer == Definitions::DecorationLayer::None)
        _fade.FadeIn(GetGameObject());
    else
        _fade.FadeOut(GetGameObject());
}

void WorldStation::LinkStructure(const std::shared_ptr<Station>& station) {
    _station = station;
    SpawnCanvas();
}

void WorldStation::SpawnUIParticle(int xp) {
    ::Architecture::Signals::SignalRegistry::Get<::Architecture::Signals::SpawnXpBoost>().Dispatch(
        GetTransform().Position(), xp);
}

void WorldStation::SpawnCanvas() {
    auto station = GetStation();
    if (!station || !station->TargetDefinition || _spawnedCanvas) return;
    const std::string& key = station->TargetDefinition->CanvasUIPrefab;
    if (key.empty()) return;
    auto loaded = Platform::AssetLoader::Current().LoadTemplate(key);
    if (!loaded.IsCompleted() || !loaded.Result().IsValid()) return;
    auto handle = loaded.Result();
    _spawnedCanvas = handle->Instantiate(GetGameObject());
    handle.Release();
    CloseCanvas();
}

IStationMenu* WorldStation::Menu() const { return MenuOn(_spawnedCanvas.Get()); }

void WorldStation::OpenCanvas() {
    Platform::AudioManager::Play("click");
    if (auto* menu = Menu()) {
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
    // The creature figure walks to the new spot; figures arrive with their own work.
}

Platform::Vector3 WorldStation::CreatureRestingPosition() const {
    if (auto* root = _characterRoot.Get()) return root->GetTransform().Position();
    return GetTransform().Position();
}

}  // namespace World
