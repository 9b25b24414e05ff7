/*
 * Runs a creature's figure in the world: its equipment, its walks to a rest station and back, and
 * its walking animation. LinkCreature ties the figure to a creature, dresses it and listens for
 * later equipment changes. MoveToStation and UpdateNewHomePosition each stop the running routine
 * before starting their own, so one routine at a time steers the figure. StartWalkingTo and
 * StandStill switch between mover and obstacle, and Update turns the mover's velocity into
 * animation and facing until the figure is still.
 */
#include "game/creatures/world_creature.h"

#include <cmath>

#include <fmt/format.h>

#include "game/common/debug_log.h"
#include "game/creatures/creature.h"
#include "game/creatures/equipment_slot.h"
#include "game/creatures/figure_slot_layout.h"
#include "game/definitions/enum_names.h"
#include "game/definitions/station_definition.h"
#include "game/world/station.h"
#include "game/world/world_station.h"
#include "platform/core/random.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace Creatures {

using Architecture::Extensions::DebugLog;

namespace {
// Hashed once at start-up, so the calls made each frame need no string.
const int IDLE_ANIM = Platform::Animator::StringToHash("IdleAnim");
const int X_MOVE = Platform::Animator::StringToHash("XMove");
const int Y_MOVE = Platform::Animator::StringToHash("YMove");

double Now() { return Platform::Runtime::Current().Time(); }
}  // namespace

// Called from Start, LinkCreature and MoveToStation, so none of them depends on another having run
// first. The flag marks the slot search as done even when it found none; the animator is looked
// for again while it is missing.
void WorldCreature::FindParts() {
    if (!_slotsFound) {
        // The slots the template built; those its layout makes later join as they are made.
        const auto slots = GetGameObject()->GetComponentsInChildren<EquipmentSlot>(true);
        _slots.assign(slots.begin(), slots.end());
        _slotsFound = true;
    }
    if (!_animator) _animator = GetGameObject()->GetComponentInChildren<Platform::Animator>(true);
}

void WorldCreature::Start() {
    FindParts();
    auto* agent = GetGameObject()->AddComponent<Platform::NavMeshAgent>();
    // The mover changes only the position; facing is done by mirroring the scale in
    // UpdateWalkingAnimation.
    agent->UpdateRotation = false;
    agent->UpdateUpAxis = false;
    agent->Speed = AGENT_SPEED;
    agent->Acceleration = AGENT_ACCELERATION;
    agent->StoppingDistance = AGENT_STOPPING_DISTANCE;
    // A random priority, so that figures crossing each other mostly differ in who gives way.
    agent->AvoidancePriority = Platform::Random::Range(1, 101);
    agent->SetEnabled(false);
    _agent = agent;
    auto* obstacle = GetGameObject()->AddComponent<Platform::NavMeshObstacle>();
    obstacle->Radius = OBSTACLE_RADIUS;
    obstacle->Carving = true;
    _obstacle = obstacle;
    if (!_animator) DebugLog::LogError<WorldCreature>("No Animator found on creature!");
    // The unmirrored scale. Facing is worked out from this value and not from the current scale,
    // so repeated turns do not add up.
    _scale = GetTransform().LocalScale;
}

void WorldCreature::LinkCreature(const std::shared_ptr<Creature>& creature) {
    FindParts();
    _creature = creature;
    if (!creature) return;
    SetEquipment();
    // The listener holds a reference that reads as null once the figure is destroyed, so a late
    // event does nothing.
    Platform::Ref<WorldCreature> self(this);
    _equipmentChanged = creature->EquipmentChanged.AddListener([self](Definitions::EquipSlotType slot) {
        if (auto* figure = self.Get()) figure->OnEquipmentChanged(slot);
    });
    // Where the figure stands when linked becomes its home, the place RestTrip returns to, until
    // UpdateNewHomePosition sets another.
    _homePosition = GetTransform().Position();
    SetInitialEquipment(*creature);
    const auto station = creature->GetCurrentStation();
    _workingAnimationIndex = station && station->TargetDefinition ? station->TargetDefinition->AnimationIndex : 0;
    if (auto* animator = _animator.Get()) animator->SetFloat(IDLE_ANIM, static_cast<float>(_workingAnimationIndex));
}

EquipmentSlot* WorldCreature::FoundSlot(Definitions::EquipSlotType type) const {
    for (const auto& slot : _slots)
        if (auto* s = slot.Get(); s && s->Type == type) return s;
    return nullptr;
}

// A slot the template built comes first; otherwise the figure's layout makes it now.
EquipmentSlot* WorldCreature::SlotOfType(Definitions::EquipSlotType type) {
    if (auto* found = FoundSlot(type)) return found;
    auto* layout = GetGameObject()->GetComponent<FigureSlotLayout>();
    auto* made = layout ? layout->SlotOf(type) : nullptr;
    // Remembered, so that FoundSlot finds it next time and the layout is not asked again.
    if (made) _slots.emplace_back(made);
    return made;
}

// Asks the layout whether it could supply the slot without making it.
bool WorldCreature::HasSlotOfType(Definitions::EquipSlotType type) const {
    if (FoundSlot(type)) return true;
    const auto* layout = GetGameObject()->GetComponent<FigureSlotLayout>();
    return layout && layout->Has(type);
}

void WorldCreature::LogMissingSlot(Definitions::EquipSlotType type) const {
    const std::string name = _creature && _creature->Definition ? _creature->Definition->DisplayName : std::string();
    DebugLog::LogError<WorldCreature>(fmt::format("Creature {0} does not contain key for {1}", name,
                                                  Definitions::EquipSlotTypeNames().NameOf(static_cast<int>(type))));
}

void WorldCreature::SetEquipment() {
    if (!_creature) return;
    const auto worn = _creature->EquipmentDefinitions();
    for (const auto& [slot, cosmetic] : worn)
        if (cosmetic) OnEquipmentChanged(slot);
}

void WorldCreature::SetInitialEquipment(const Creature& creature) {
    for (int value = static_cast<int>(Definitions::EquipSlotType::Top);
         value <= static_cast<int>(Definitions::EquipSlotType::Mouth); ++value) {
        const auto type = static_cast<Definitions::EquipSlotType>(value);
        auto cosmetic = creature.GetEquipment(type);
        if (!cosmetic) continue;
        auto* slot = SlotOfType(type);
        if (!slot) {
            LogMissingSlot(type);
            return;
        }
        slot->SetCosmetic(cosmetic);
    }
}

void WorldCreature::OnEquipmentChanged(Definitions::EquipSlotType type) {
    auto cosmetic = _creature ? _creature->GetEquipment(type) : nullptr;
    // Taking a cosmetic off a slot not made yet leaves nothing to clear.
    if (auto* slot = cosmetic ? SlotOfType(type) : FoundSlot(type)) {
        slot->SetCosmetic(cosmetic);
        return;
    }
    // Reached when no slot was there to set. If the layout could still make one, this was a
    // cosmetic being taken off and nothing is wrong; only a figure that cannot have the slot is
    // logged.
    if (!HasSlotOfType(type)) LogMissingSlot(type);
}

void WorldCreature::PlayAndResetIdle(int index) {
    auto* animator = _animator.Get();
    if (!animator) return;
    animator->SetFloat(IDLE_ANIM, static_cast<float>(index));
    // Plays the current state again from time 0, so the newly chosen idle starts at its beginning.
    animator->Play(animator->GetCurrentAnimatorStateInfo(0).FullPathHash, 0, 0);
}

// Mover off, then position, then obstacle on: the mover no longer steers the figure when it is put
// in place. StartWalkingTo goes the other way round, obstacle off first, so that the figure does
// not block its own path.
void WorldCreature::StandStill(Platform::Vector3 position) {
    if (auto* agent = _agent.Get()) agent->SetEnabled(false);
    GetTransform().SetPosition(position);
    if (auto* obstacle = _obstacle.Get()) obstacle->SetEnabled(true);
}

void WorldCreature::StartWalkingTo(Platform::Vector3 destination) {
    // Before the mover joins the frame, so the figure reads its pace as it did before it stood still.
    ResumeFrameCallback(Platform::FrameCallback::Update);
    if (auto* obstacle = _obstacle.Get()) obstacle->SetEnabled(false);
    if (auto* agent = _agent.Get()) {
        agent->SetEnabled(true);
        agent->SetDestination(destination);
    }
}

// True means that waiting is over, not that the figure arrived; RestTrip measures the distance
// again to tell the two apart. Distances ignore z.
bool WorldCreature::WalkEnded(Platform::Vector3 destination, double startedAt) const {
    if (Platform::Vector2::Distance(GetTransform().Position().XY(), destination.XY()) < ARRIVAL_DISTANCE) return true;
    const auto* agent = _agent.Get();
    // The mover stopped short (the spot is off the walkable floor) or the walk takes too long.
    if (!agent || !agent->IsActiveAndEnabled() || agent->ReachedPathEnd()) return true;
    return Now() - startedAt >= MAX_WALK_SECONDS;
}

void WorldCreature::StopCurrentRoutine() {
    if (_currentRoutine.IsRunning()) StopCoroutine(_currentRoutine);
}

void WorldCreature::MoveToStation(const std::shared_ptr<World::Station>& station) {
    if (!station) return;
    FindParts();
    TargetLeisureStation = station;
    _leisureAnimationIndex = station->TargetDefinition ? station->TargetDefinition->AnimationIndex : 0;
    auto* worldStation = station->GetWorldStation();
    // Without a station in the world the figure rests where it stands, and the walk counts as
    // ended at the first check.
    _leisurePosition = worldStation ? worldStation->CreatureRestingPosition() : GetTransform().Position();
    StartWalkingTo(_leisurePosition);
    _waitTime = DEFAULT_REST_SECONDS;
    if (const auto* animator = _animator.Get()) {
        // The clip for an index lies one place further on: index 2 uses Clips[3], which needs at
        // least four clips, otherwise the default rest time stays. The test for a negative index
        // is needed because -1 cast to size_t and increased by 1 wraps to 0 and would pass the
        // size check.
        const auto clip = static_cast<std::size_t>(_leisureAnimationIndex) + 1;
        if (_leisureAnimationIndex >= 0 && clip < animator->Clips.size()) _waitTime = animator->Clips[clip].Length;
    }
    StopCurrentRoutine();
    _currentRoutine = StartCoroutine(RestTrip());
}

// Walk out, rest, walk home, cool down. If the rest spot was not reached, the rest is skipped and
// the figure turns home at once.
Platform::Routine WorldCreature::RestTrip() {
    State = CharacterState::Moving;
    PlayAndResetIdle(0);
    StartWalkingTo(_leisurePosition);
    double startedAt = Now();
    while (!WalkEnded(_leisurePosition, startedAt)) co_await Platform::NextFrame();
    const bool arrived =
        Platform::Vector2::Distance(GetTransform().Position().XY(), _leisurePosition.XY()) < ARRIVAL_DISTANCE;
    if (arrived) {
        StandStill(_leisurePosition);
        State = CharacterState::Leisure;
        PlayAndResetIdle(_leisureAnimationIndex);
        co_await Platform::WaitForSeconds(_waitTime);
    }
    // Walking home, inline so that stopping the trip also stops the walk.
    StartWalkingTo(_homePosition);
    State = CharacterState::Moving;
    PlayAndResetIdle(0);
    // The way home gets its own time limit.
    startedAt = Now();
    while (!WalkEnded(_homePosition, startedAt)) co_await Platform::NextFrame();
    StandStill(_homePosition);
    PlayAndResetIdle(_workingAnimationIndex);
    State = CharacterState::Working;
    // The station stays set during the cooldown although the figure is already working. A home
    // move in that time therefore still counts as cutting the trip, and MoveHome clears the
    // station instead.
    co_await Platform::WaitForSeconds(COOLDOWN_AFTER_TRIP_SECONDS);
    TargetLeisureStation.reset();
}

Platform::Routine WorldCreature::MoveHome(bool endsCutTrip) {
    StartWalkingTo(_homePosition);
    State = CharacterState::Moving;
    PlayAndResetIdle(0);
    const double startedAt = Now();
    while (!WalkEnded(_homePosition, startedAt)) co_await Platform::NextFrame();
    // Home is the figure's own spot at its station: it always ends up standing there.
    StandStill(_homePosition);
    PlayAndResetIdle(_workingAnimationIndex);
    State = CharacterState::Working;
    // A trip cut short by a move frees the figure and its rest spot once it is home.
    if (endsCutTrip) TargetLeisureStation.reset();
}

void WorldCreature::UpdateNewHomePosition(Platform::Vector3 position) {
    // Set before the new routine starts, because MoveHome reads its goal from this field. If a
    // second move interrupts a walk that was ending a cut trip, the station is still set, so the
    // new walk takes over clearing it.
    _homePosition = position;
    StopCurrentRoutine();
    _currentRoutine = StartCoroutine(MoveHome(TargetLeisureStation != nullptr));
}

void WorldCreature::Update() { UpdateWalkingAnimation(); }

void WorldCreature::UpdateWalkingAnimation() {
    const auto* agent = _agent.Get();
    auto* animator = _animator.Get();
    const Platform::Vector3 velocity = agent ? agent->Velocity() : Platform::Vector3();
    if (velocity.Magnitude() <= STILL_SPEED) {
        if (animator) {
            animator->SetFloat(Y_MOVE, 0);
            animator->SetFloat(X_MOVE, 0);
        }
        GetTransform().LocalScale = _scale;
        // A figure without a mover cannot start walking until a walk begins, which wakes it again.
        if (!agent || !agent->IsActiveAndEnabled()) PauseFrameCallback(Platform::FrameCallback::Update);
        return;
    }
    // After a change, facing and direction are held for the cooldown, so a wavering velocity does
    // not make the figure flicker.
    if (Now() - _lastDirectionChangeTime < directionChangeCooldown) return;
    const Platform::Vector3 d = velocity / velocity.Magnitude();
    // The unmirrored figure serves up-left and down-right; the other directions mirror it.
    // Velocity (3, 4) gives d = (0.6, 0.8), up-right, so x is flipped; (-3, 4) keeps its scale.
    // Straight up or down, with d.x at 0, is mirrored too.
    const bool keepFacing = (d.y >= 0 && d.x < 0) || (d.y < 0 && d.x > 0);
    Platform::Vector3 scale = _scale;
    if (!keepFacing) scale.x = -scale.x;
    GetTransform().LocalScale = scale;
    if (animator) {
        animator->SetFloat(Y_MOVE, d.y >= 0 ? 1.0f : -1.0f);
        // Always 1 while walking, since left and right come from the mirrored scale.
        animator->SetFloat(X_MOVE, 1.0f);
    }
    _lastDirectionChangeTime = Now();
}

void WorldCreature::OnDisable() { StopCurrentRoutine(); }

void WorldCreature::OnDestroy() { _equipmentChanged = {}; }

}  // namespace Creatures
