#pragma once

#include "game/architecture/mono_system.h"
#include "game/ui/ui_particle_manager.h"
#include "platform/core/math.h"

namespace UI {

// The one entry point for reward sprays: scales an amount to a particle count per currency.
class UIParticleSpawner : public Architecture::MonoSystem {
public:
    IDLE_TYPE_NAME("UI.UIParticleSpawner")

    Platform::Ref<UIParticleManager> GoldParticles;
    Platform::Ref<UIParticleManager> UIParticles;
    Platform::Ref<UIParticleManager> SeedParticles;
    Platform::Ref<UIParticleManager> PremiumParticles;

    void Initialise() override {}
    Architecture::IArchitecture* TargetArchitecture() const override;

    void SpawnGold(Platform::Vector2 position, int amount);
    void SpawnXP(Platform::Vector2 position, int amount);
    void SpawnSeed(Platform::Vector2 position, int amount);
    void SpawnPremium(Platform::Vector2 position, int amount);

    // Gold and experience: a hundredth of the amount, 10 to 50 particles.
    static int ScaledCount(int amount);
    // Seeds and gems: one particle per unit, 1 to 100.
    static int UnitCount(int amount);
};

}  // namespace UI
