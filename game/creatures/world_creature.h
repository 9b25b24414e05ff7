/*
 * Declares the scene component that stands for one creature on the floor and takes it between its
 * home position and a rest station. WorldCreatureManager adds it to a freshly made figure, calls
 * LinkCreature straight away and later calls MoveToStation with a free station. Trips are routines
 * that run over many frames, so the two positions and the handle of the running routine are kept
 * as members. The figure's parts are held through Ref, while the creature itself is held by
 * shared_ptr.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/architecture/signals/signal.h"
#include "game/creatures/character_state.h"
#include "game/vocabulary/definition_enums.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"
#include "platform/world/animator.h"
#include "platform/world/nav_mesh_agent.h"
#include "platform/world/nav_mesh_obstacle.h"

namespace World {
class Station;
}

namespace Creatures {

class Creature;
class EquipmentSlot;

// One creature's figure on the floor: it works at its station, walks to rest spots and back, and
// wears the creature's cosmetics.
class WorldCreature : public Platform::Component {
public:
    static constexpr std::string_view TypeFullName = "Creatures.WorldCreature";
    static constexpr float AGENT_SPEED = 5.5f;
    static constexpr float AGENT_ACCELERATION = 200.0f;
    static constexpr float AGENT_STOPPING_DISTANCE = 0.25f;
    static constexpr float OBSTACLE_RADIUS = 0.5f;
    // Wider than AGENT_STOPPING_DISTANCE: an agent that halts 0.25 short of its goal is already
    // within 0.35 of it.
    static constexpr float ARRIVAL_DISTANCE = 0.35f;
    static constexpr float DEFAULT_REST_SECONDS = 10.0f;
    // A walk that has not arrived by then is given up, so an unreachable spot never holds a figure.
    static constexpr float MAX_WALK_SECONDS = 10.0f;
    static constexpr float COOLDOWN_AFTER_TRIP_SECONDS = 5.0f;
    static constexpr float STILL_SPEED = 0.1f;

    float MoveSpeed = 5.0f;
    // Null marks the figure as idle for WorldCreatureManager; a station set here also counts as
    // taken, so no second figure is sent to it.
    std::shared_ptr<World::Station> TargetLeisureStation;
    CharacterState State = CharacterState::Working;
    float directionChangeCooldown = 0.3f;

    void LinkCreature(const std::shared_ptr<Creature>& creature);
    void SetEquipment();
    void SetInitialEquipment(const Creature& creature);
    void OnEquipmentChanged(Definitions::EquipSlotType slot);
    void MoveToStation(const std::shared_ptr<World::Station>& station);
    void UpdateNewHomePosition(Platform::Vector3 position);
    void PlayAndResetIdle(int index);

    std::shared_ptr<Creature> GetCreature() const { return _creature; }
    Platform::Vector3 HomePosition() const { return _homePosition; }
    Platform::Vector3 LeisurePosition() const { return _leisurePosition; }
    float WaitTime() const { return _waitTime; }
    Platform::NavMeshAgent* Agent() const { return _agent.Get(); }
    Platform::NavMeshObstacle* Obstacle() const { return _obstacle.Get(); }

    std::string TypeName() const override { return "WorldCreature"; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FindParts();
    EquipmentSlot* FoundSlot(Definitions::EquipSlotType type) const;
    EquipmentSlot* SlotOfType(Definitions::EquipSlotType type);
    bool HasSlotOfType(Definitions::EquipSlotType type) const;
    void LogMissingSlot(Definitions::EquipSlotType type) const;
    void StandStill(Platform::Vector3 position);
    void StartWalkingTo(Platform::Vector3 destination);
    bool WalkEnded(Platform::Vector3 destination, double startedAt) const;
    void UpdateWalkingAnimation();
    void StopCurrentRoutine();

    Platform::Routine RestTrip();
    // The flag is passed by value, so the routine keeps its own copy after the caller has
    // returned.
    Platform::Routine MoveHome(bool endsCutTrip);

    std::shared_ptr<Creature> _creature;
    std::vector<Platform::Ref<EquipmentSlot>> _slots;
    // Tells a search that found no slots from one that has not run yet, which an empty _slots
    // alone cannot do.
    bool _slotsFound = false;
    float _waitTime = 3.0f;
    int _workingAnimationIndex = 0;
    int _leisureAnimationIndex = 0;
    Platform::Vector3 _homePosition;
    Platform::Vector3 _leisurePosition;
    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<Platform::NavMeshAgent> _agent;
    Platform::Ref<Platform::NavMeshObstacle> _obstacle;
    Platform::Vector3 _scale = Platform::Vector3::One();
    // One handle, so one routine can be tracked at a time.
    Platform::RoutineHandle _currentRoutine;
    // Far before a clock that starts at zero, so a cooldown of 0.3 measured from here has already
    // run out.
    double _lastDirectionChangeTime = -1000;
    ::Architecture::Signals::Subscription _equipmentChanged;
};

}  // namespace Creatures
