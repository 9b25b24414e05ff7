// The world particle effect: bursts, the steady emission of an effect with a rate, its cap and the
// spread of where particles start and how they move.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/world/particle_system.h"

namespace {

using Platform::ParticleSystem;

// Places the effect at (10, 20) rather than at the origin, so a particle that ignored its object's
// position would be noticed. The fixed seed makes the random spread repeatable.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        Platform::Random::Seed(7);
        auto* object = Platform::GameObject::Create("Effect");
        object->GetTransform().LocalPosition = {10, 20, 0};
        _system = object->AddComponent<ParticleSystem>();
    }
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
    }
    void Step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) Platform::Runtime::Current().StepFrame(dt);
    }
    ParticleSystem* _system = nullptr;
};

TEST_F(ParticleSystemTest, ABurstStartsAtThePositionDriftsAndDiesWithoutTouchingTheSharedGenerator) {
    _system->BurstCount = 3;
    _system->Lifetime = 0.5f;
    _system->Velocity = {0, 2, 0};
    // A copy of the generator's state, compared after Play to show that nothing was drawn from it.
    const auto next = Platform::Random::Engine();
    _system->Play();
    ASSERT_EQ(_system->LiveCount(), 3);
    EXPECT_EQ(Platform::Random::Engine(), next) << "a plain burst draws no random numbers";
    Step(2);
    // Two steps of 0.1 seconds at speed 2 lift the particle from 20 to 20.4. LifeLeft is a share
    // of the lifetime: 0.3 of 0.5 seconds is 0.6.
    EXPECT_NEAR(_system->Particles()[0].Position.y, 20.4f, 1e-4);
    EXPECT_NEAR(_system->LifeLeft(_system->Particles()[0]), 0.6f, 1e-4);
    // Six steps make 0.6 seconds, past the lifetime of 0.5.
    Step(4);
    EXPECT_EQ(_system->LiveCount(), 0);
}

TEST_F(ParticleSystemTest, AnEffectWithARateEmitsSteadilyUpToItsCapInsideItsArea) {
    _system->EmissionRate = 10;
    // Long enough that no particle dies during the test, so the cap alone can hold the count down.
    _system->Lifetime = 100;
    _system->MaxParticles = 25;
    _system->SpawnArea = {4, 2};
    _system->VelocitySpread = {1, 0, 0};
    // Play is not called here: a rate is enough to start the emission, one particle for each step
    // of 0.1 seconds.
    Step(10);
    EXPECT_EQ(_system->LiveCount(), 10) << "ten a second for one second";
    for (const auto& p : _system->Particles()) {
        // Half the area's width, and at most a second of drift since.
        EXPECT_LE(std::abs(p.Position.x - 10), 2 + 1.0f);
        EXPECT_GE(p.Velocity.x, -1);
        EXPECT_LE(p.Velocity.x, 1);
    }
    // Forty steps at this rate would give 40 particles without the cap.
    Step(30);
    EXPECT_EQ(_system->LiveCount(), 25) << "never more than the cap";
}

}  // namespace
