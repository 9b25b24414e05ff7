/*
 * Puts one creature figure at a time on a stage, dresses it and fits a camera to it. Each request
 * becomes a coroutine run through StartRequest, which stops the one before. The routine destroys
 * the old figure, waits until its reference is empty, spawns the new one and, when given a
 * creature, collects the equipment slots to fill. Framing is separate: EncapsulateBounds measures
 * the sprites under Root and AdjustCameraToBounds fits the camera to that measure, so they are
 * called in that order.
 */
#include "game/creatures/puppet_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/architecture/engine.h"
#include "game/common/debug_log.h"
#include "game/creatures/creature.h"
#include "game/creatures/equipment_slot.h"
#include "game/creatures/figure_slot_layout.h"
#include "game/creatures/portrait_camera.h"
#include "game/creatures/world_creature.h"
#include "game/definitions/enum_names.h"
#include "platform/assets/asset_loader.h"
#include "platform/runtime/game_object.h"
#include "platform/world/sprite_renderer.h"

namespace Creatures {

using Architecture::Extensions::DebugLog;

::Architecture::IArchitecture* PuppetManager::TargetArchitecture() const { return ::Architecture::Engine::Interface(); }

void PuppetManager::StartRequest(Platform::Routine request) {
    // A later request always wins: the earlier one stops wherever it is, and every request routine
    // begins by clearing the stage, so its half-dressed figure goes too.
    if (_hadRequest) StopCoroutine(_routine);
    // Set once and not reset, so from the second request on StopCoroutine gets a handle that
    // StartCoroutine returned, whether or not that routine has already ended.
    _hadRequest = true;
    _routine = StartCoroutine(std::move(request));
}

void PuppetManager::RequestCharacter(const std::shared_ptr<Creature>& creature, bool updatePortrait) {
    if (!creature) return;
    StartRequest(RequestCharacterRoutine(creature, updatePortrait));
}

void PuppetManager::RequestCharacter(const std::shared_ptr<Definitions::CreatureDefinition>& definition) {
    if (!definition) return;
    StartRequest(RequestCharacterRoutine(definition));
}

void PuppetManager::RequestEquipmentOnCreature(const std::shared_ptr<Creature>& creature,
                                               const std::shared_ptr<Definitions::EquipmentDefinition>& definition) {
    if (!creature) return;
    StartRequest(RequestEquipmentOnCreatureRoutine(creature, definition));
}

void PuppetManager::PopLevelUpParticles() {
    // The effect and every effect below it.
    if (auto* particles = LevelUpParticles.Get())
        for (auto* system : particles->GetGameObject()->GetComponentsInChildren<Platform::ParticleSystem>(true))
            system->Play();
}

// Empties the reference at once, so LastSpawned() is null on return, whereas Clear lets the
// reference run empty by itself and waits for that.
void PuppetManager::ClearImmediately() {
    if (auto* figure = _lastSpawned.Get()) Platform::Destroy(figure);
    _lastSpawned.Reset();
}

Platform::Routine PuppetManager::Clear() {
    auto* figure = _lastSpawned.Get();
    if (!figure) co_return;
    Platform::Destroy(figure);
    while (_lastSpawned) co_await Platform::EndOfFrame();
}

void PuppetManager::LogNoVisuals(const Definitions::CreatureDefinition& definition) {
    DebugLog::LogError<PuppetManager>("Could not fetch visuals for " + definition.DisplayName + "!");
}

// Returns null, after logging, when the template is missing or gives no figure. _lastSpawned is
// then left alone; the request routines have already waited for it to be empty, so it does not
// point at an older figure.
Platform::GameObject* PuppetManager::SpawnFigure(const Definitions::CreatureDefinition& definition) {
    auto figureTemplate = Platform::AssetLoader::Current().GetTemplate(definition.WorldObject);
    Platform::GameObject* figure =
        figureTemplate ? figureTemplate->Instantiate(Root.Get() ? Root.Get() : GetGameObject()) : nullptr;
    if (!figure) {
        LogNoVisuals(definition);
        return nullptr;
    }
    _lastSpawned = figure;
    return figure;
}

void PuppetManager::CollectSlots() {
    _slots.clear();
    auto* figure = _lastSpawned.Get();
    if (!figure) return;
    // The stage shows every slot of its one figure, so they are all made before they are collected.
    if (auto* layout = figure->GetComponent<FigureSlotLayout>()) layout->MakeAll();
    for (auto* slot : figure->GetComponentsInChildren<EquipmentSlot>(true)) _slots.emplace_back(slot);
}

// Slots whose figure has been destroyed read as null and are passed over.
EquipmentSlot* PuppetManager::FirstSlotOfType(Definitions::EquipSlotType type) const {
    for (const auto& slot : _slots)
        if (auto* s = slot.Get(); s && s->Type == type) return s;
    return nullptr;
}

// Dresses the figure slot by slot, waiting for each cosmetic before the next. The loop counts
// through the enum from Top to Mouth, so a new slot type is dressed here only if its value lies
// between those two.
Platform::Routine PuppetManager::RequestCharacterRoutine(std::shared_ptr<Creature> creature, bool updatePortrait) {
    // Inline rather than awaited, so that a newer request stopping this one stops the clearing too.
    if (auto* old = _lastSpawned.Get()) Platform::Destroy(old);
    while (_lastSpawned) co_await Platform::EndOfFrame();
    if (!creature->Definition || !SpawnFigure(*creature->Definition)) co_return;
    CollectSlots();
    _currentCreature = creature;
    for (int value = static_cast<int>(Definitions::EquipSlotType::Top);
         value <= static_cast<int>(Definitions::EquipSlotType::Mouth); ++value) {
        const auto type = static_cast<Definitions::EquipSlotType>(value);
        auto cosmetic = creature->GetEquipment(type);
        if (!cosmetic) continue;
        auto* slot = FirstSlotOfType(type);
        if (!slot) {
            DebugLog::LogError<WorldCreature>(fmt::format("Creature {0} does not contain key for {1}",
                                                          creature->Definition->DisplayName,
                                                          Definitions::EquipSlotTypeNames().NameOf(value)));
            // One missing slot costs only its own cosmetic; the rest are still put on.
            continue;
        }
        slot->ClearCosmetic();
        co_await slot->ShowCosmeticRoutine(cosmetic);
    }
    if (!updatePortrait) co_return;
    // The portrait comes last, after every cosmetic has been awaited and the frame has ended,
    // because UpdatePortrait renders the camera straight away and would otherwise catch a
    // half-dressed figure.
    co_await Platform::EndOfFrame();
    if (auto* portraits = Portraits.Get()) portraits->UpdatePortrait(creature);
}

// Shows the figure as its template builds it: no slots are collected and the current creature
// stays as it was.
Platform::Routine PuppetManager::RequestCharacterRoutine(std::shared_ptr<Definitions::CreatureDefinition> definition) {
    if (auto* old = _lastSpawned.Get()) Platform::Destroy(old);
    while (_lastSpawned) co_await Platform::EndOfFrame();
    SpawnFigure(*definition);
}

// Tries a single piece on the creature's figure: what the creature itself wears is not put on. A
// null definition leaves the figure undressed, and a piece whose slot the figure lacks is passed
// over without a log entry.
Platform::Routine PuppetManager::RequestEquipmentOnCreatureRoutine(
    std::shared_ptr<Creature> creature, std::shared_ptr<Definitions::EquipmentDefinition> definition) {
    if (auto* old = _lastSpawned.Get()) Platform::Destroy(old);
    while (_lastSpawned) co_await Platform::EndOfFrame();
    if (!creature->Definition || !SpawnFigure(*creature->Definition)) co_return;
    CollectSlots();
    if (!definition) co_return;
    if (auto* slot = FirstSlotOfType(definition->EquipSlot)) co_await slot->ShowCosmeticRoutine(definition);
}

// Starts from a 1 x 1 x 1 box around the stage and only grows it, so an empty stage still has a
// height. With the stage at the origin and one sprite from (-2, 0) to (1, 3), x runs from -2 to 1
// and y from -0.5 to 3: centre (-0.5, 1.25, 0), extents (1.5, 1.75, 0.5). Sprites give flat
// bounds, so z keeps its starting range.
void PuppetManager::EncapsulateBounds() {
    Platform::Vector3 min = GetTransform().Position() - Platform::Vector3(0.5f, 0.5f, 0.5f);
    Platform::Vector3 max = GetTransform().Position() + Platform::Vector3(0.5f, 0.5f, 0.5f);
    if (auto* root = Root.Get())
        for (auto* renderer : root->GetComponentsInChildren<Platform::SpriteRenderer>()) {
            Platform::Vector2 low, high;
            renderer->WorldBounds(low, high);
            min = {std::min(min.x, low.x), std::min(min.y, low.y), min.z};
            max = {std::max(max.x, high.x), std::max(max.y, high.y), max.z};
        }
    _targetBounds.Centre = (min + max) / 2;
    _targetBounds.Extents = (max - min) / 2;
}

// OrthographicSize is half the visible height. A box 3 wide and 3.5 high needs 1.75 on a screen at
// least as wide in proportion; at an aspect of 0.5 the width decides, and 1.75 * (0.857 / 0.5)
// gives 3, which shows 6 units by 3. The bounds are used as last measured, not measured again
// here.
void PuppetManager::AdjustCameraToBounds(float screenAspect) {
    auto* camera = TargetCamera.Get();
    if (!camera || screenAspect <= 0) return;
    const float height = _targetBounds.Extents.y * 2;
    const float width = _targetBounds.Extents.x * 2;
    if (height <= 0) return;
    const float boxAspect = width / height;
    camera->OrthographicSize = screenAspect >= boxAspect ? height / 2 : height / 2 * (boxAspect / screenAspect);
    camera->GetTransform().SetPosition({_targetBounds.Centre.x, _targetBounds.Centre.y, -1});
}

}  // namespace Creatures
