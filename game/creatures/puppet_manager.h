/*
 * Declares a stage that shows one creature figure, with its scene references, its request calls
 * and the state that the request routines share. The request calls do not wait for the figure, so
 * LastSpawned, Slots and CurrentCreature speak for the new request only once its routine has got
 * that far.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/architecture/mono_system.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/equipment_definition.h"
#include "platform/core/math.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"
#include "platform/world/camera.h"
#include "platform/world/particle_system.h"

namespace Creatures {

class Creature;
class EquipmentSlot;
class PortraitCamera;

// The preview stage: one creature figure at a time, dressed, for the creature screens; it can also
// take the figure's portrait.
class PuppetManager : public ::Architecture::MonoSystem {
public:
    IDLE_TYPE_NAME("Creatures.PuppetManager")

    struct Bounds {
        Platform::Vector3 Centre;
        // Half the size along each axis: the box runs from Centre - Extents to Centre + Extents.
        Platform::Vector3 Extents;
    };

    // Parent of the spawned figure. When empty, the figure goes under this component's own object
    // and EncapsulateBounds measures no sprites.
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Platform::Camera> TargetCamera;
    Platform::Ref<PortraitCamera> Portraits;
    Platform::Ref<Platform::ParticleSystem> LevelUpParticles;

    void Initialise() override {}
    ::Architecture::IArchitecture* TargetArchitecture() const override;

    void RequestCharacter(const std::shared_ptr<Creature>& creature, bool updatePortrait);
    void RequestCharacter(const std::shared_ptr<Definitions::CreatureDefinition>& definition);
    void RequestEquipmentOnCreature(const std::shared_ptr<Creature>& creature,
                                    const std::shared_ptr<Definitions::EquipmentDefinition>& definition);
    void PopLevelUpParticles();
    void ClearImmediately();
    Platform::Routine Clear();
    void EncapsulateBounds();
    // Width over height of the screen the stage is shown on.
    void AdjustCameraToBounds(float screenAspect);

    Platform::GameObject* LastSpawned() const { return _lastSpawned.Get(); }
    const std::shared_ptr<Creature>& CurrentCreature() const { return _currentCreature; }
    const std::vector<Platform::Ref<EquipmentSlot>>& Slots() const { return _slots; }
    const Bounds& TargetBounds() const { return _targetBounds; }

private:
    void StartRequest(Platform::Routine request);
    Platform::GameObject* SpawnFigure(const Definitions::CreatureDefinition& definition);
    void CollectSlots();
    EquipmentSlot* FirstSlotOfType(Definitions::EquipSlotType type) const;
    static void LogNoVisuals(const Definitions::CreatureDefinition& definition);

    // The routines hold their parameters by value, because a coroutine outlives the call that made
    // it and a reference could dangle between frames.
    Platform::Routine RequestCharacterRoutine(std::shared_ptr<Creature> creature, bool updatePortrait);
    Platform::Routine RequestCharacterRoutine(std::shared_ptr<Definitions::CreatureDefinition> definition);
    Platform::Routine RequestEquipmentOnCreatureRoutine(std::shared_ptr<Creature> creature,
                                                        std::shared_ptr<Definitions::EquipmentDefinition> definition);

    Platform::Ref<Platform::GameObject> _lastSpawned;
    // Set only by the request that dresses a whole Creature, once its figure stands; the other
    // requests leave it as it was.
    std::shared_ptr<Creature> _currentCreature;
    // References rather than plain pointers, so they read as null once their figure is destroyed.
    // The next request made with a Creature refills the list after spawning.
    std::vector<Platform::Ref<EquipmentSlot>> _slots;
    Platform::RoutineHandle _routine;
    bool _hadRequest = false;
    Bounds _targetBounds;
};

}  // namespace Creatures
