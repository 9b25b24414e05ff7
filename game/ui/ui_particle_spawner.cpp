/*
 * Each spawn method pairs a currency's manager with a bounded particle count and passes both to
 * Spray, which does nothing when that manager is not there.
 */
#include "game/ui/ui_particle_spawner.h"

#include <algorithm>

#include "game/architecture/engine.h"

namespace UI {

Architecture::IArchitecture* UIParticleSpawner::TargetArchitecture() const { return Architecture::Engine::Interface(); }

// The integer division comes before the clamp: 2550 gives 25, 300 gives 3 and is raised to 10, and
// 5000 or more gives 50.
int UIParticleSpawner::ScaledCount(int amount) { return std::clamp(amount / 100, 10, 50); }

// Zero or a negative amount still yields one particle.
int UIParticleSpawner::UnitCount(int amount) { return std::clamp(amount, 1, 100); }

namespace {
void Spray(const Platform::Ref<UIParticleManager>& manager, Platform::Vector2 position, int count) {
    if (auto* m = manager.Get()) m->SpawnParticle(position, count);
}
}  // namespace

void UIParticleSpawner::SpawnGold(Platform::Vector2 position, int amount) {
    Spray(GoldParticles, position, ScaledCount(amount));
}
void UIParticleSpawner::SpawnXP(Platform::Vector2 position, int amount) {
    Spray(UIParticles, position, ScaledCount(amount));
}
void UIParticleSpawner::SpawnSeed(Platform::Vector2 position, int amount) {
    Spray(SeedParticles, position, UnitCount(amount));
}
void UIParticleSpawner::SpawnPremium(Platform::Vector2 position, int amount) {
    Spray(PremiumParticles, position, UnitCount(amount));
}

}  // namespace UI
