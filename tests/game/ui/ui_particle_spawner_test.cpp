/*
 * Checks how amounts of gold, experience, seeds and gems turn into particle sprays. The spawner
 * passes each spray to the manager of its currency, which picks the emitter with the fewest live
 * particles, and that emitter plays the spray on both of its systems. The fixture builds the
 * managers first and then loads a scene that creates the spawner and links them to it. Counts are
 * given per system in one test and per emitter in another, where they are twice as high.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/engine.h"
#include "game/screen_manager/element_test_support.h"
#include "game/ui/interface_particle_system.h"
#include "game/ui/ui_particle_manager.h"
#include "game/ui/ui_particle_spawner.h"
#include "game/ui/ui_particle_system.h"

using namespace UI;

namespace {

// An emitter with two particle systems, as the interface's spray objects are built.
UIParticleSystem* BuildEmitter(Platform::GameObject* parent, const char* name) {
    auto* object = ElementTestSupport::MakeRect(name, parent);
    auto* emitter = object->AddComponent<UIParticleSystem>();
    for (const char* system : {"Sparks", "Glow"}) {
        // Each system sits on a child object of its own, so the emitter holds references to two
        // separate components.
        auto* child = Platform::GameObject::Create(system, object);
        child->AddComponent<Platform::RectTransform>();
        emitter->ParticleSystems.emplace_back(child->AddComponent<InterfaceParticleSystem>());
    }
    return emitter;
}

// Counts over both systems of the emitter: 30 particles in each read as 60 here.
int LiveOf(const UIParticleSystem* emitter) { return emitter->ParticleCount(); }

class UIParticleSpawnerTest : public ElementTestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = ElementTestSupport::MakeCanvas();
        auto managerWith = [this](const char* name, int emitters) {
            auto* manager = ElementTestSupport::MakeRect(name, canvas)->AddComponent<UIParticleManager>();
            for (int i = 0; i < emitters; ++i)
                manager->AvailableParticles.emplace_back(BuildEmitter(manager->GetGameObject(), "Emitter"));
            return manager;
        };
        // Gold gets two emitters so that the choice between them can be tested; the others need
        // one.
        gold = managerWith("Gold", 2);
        xp = managerWith("Xp", 1);
        seed = managerWith("Seed", 1);
        premium = managerWith("Premium", 1);
        auto& scenes = Platform::Runtime::Current().Scenes();
        // The callback runs as part of the load, so the spawner pointer is null until then and the
        // four managers must already exist.
        scenes.Register("Hud", [this](Platform::Scene&) {
            auto* object = Platform::GameObject::Create("Spawner");
            spawner = object->AddComponent<UIParticleSpawner>();
            spawner->GoldParticles = gold;
            spawner->UIParticles = xp;
            spawner->SeedParticles = seed;
            spawner->PremiumParticles = premium;
        });
        // The managers live in the persistent scene so the load keeps them.
        scenes.MarkPersistent(canvas);
        scenes.LoadScene("Hud");
    }
    static UIParticleSystem* Emitter(UIParticleManager* manager, int i) {
        return manager->AvailableParticles[static_cast<std::size_t>(i)].Get();
    }

    Platform::GameObject* canvas = nullptr;
    UIParticleManager *gold = nullptr, *xp = nullptr, *seed = nullptr, *premium = nullptr;
    UIParticleSpawner* spawner = nullptr;
};

}  // namespace

TEST_F(UIParticleSpawnerTest, RegistersInTheGamesContainer) {
    // The fixture just adds the component, so the lookup has to work without a separate
    // registration step.
    EXPECT_EQ(Architecture::Engine::Interface()->GetMono<UIParticleSpawner>(), spawner);
}

TEST_F(UIParticleSpawnerTest, AmountsScaleToParticleCountsPerCurrency) {
    struct Case {
        const char* Name;
        std::function<void(UIParticleSpawner&, Platform::Vector2, int)> Spawn;
        UIParticleManager* Manager;
        int Amount;
        // Expected in each of the two systems, not in the emitter as a whole.
        int PerSystem;
    };
    // Gold gives one particle per 100, kept between 10 and 50: 21 is raised to 10, 3000 gives 30,
    // 5099 gives 50 and 100000 is held at 50. Experience shares the divisor and the minimum, so
    // 1999 gives 19. Seeds give one particle per unit and gems stop at 100; both show at least
    // one, even for zero or a negative amount.
    const std::vector<Case> cases = {
        {"gold 21", [](UIParticleSpawner& s, Platform::Vector2 p, int a) { s.SpawnGold(p, a); }, gold, 21, 10},
        {"gold 3000", [](UIParticleSpawner& s, Platform::Vector2 p, int a) { s.SpawnGold(p, a); }, gold, 3000, 30},
        {"gold 5099", [](UIParticleSpawner& s, Platform::Vector2 p, int a) { s.SpawnGold(p, a); }, gold, 5099, 50},
        {"gold 100000", [](UIParticleSpawner& s, Platform::Vector2 p, int a) { s.SpawnGold(p, a); }, gold, 100000, 50},
        {"experience 5", [](UIParticleSpawner& s, Platform::Vector2 p, int a) { s.SpawnXP(p, a); }, xp, 5, 10},
        {"experience 1999", [](UIParticleSpawner& s, Platform::Vector2 p, int a) { s.SpawnXP(p, a); }, xp, 1999, 19},
        {"seeds 0", [](UIParticleSpawner& s, Platform::Vector2 p, int a) { s.SpawnSeed(p, a); }, seed, 0, 1},
        {"seeds 37", [](UIParticleSpawner& s, Platform::Vector2 p, int a) { s.SpawnSeed(p, a); }, seed, 37, 37},
        {"gems 500", [](UIParticleSpawner& s, Platform::Vector2 p, int a) { s.SpawnPremium(p, a); }, premium, 500, 100},
        {"gems -4", [](UIParticleSpawner& s, Platform::Vector2 p, int a) { s.SpawnPremium(p, a); }, premium, -4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Leftover particles would add to the counts and could send a spray to another emitter.
        // With everything cleared the emitters are level and the first is used, which is why index
        // 0 is read below.
        for (auto* manager : {gold, xp, seed, premium})
            for (auto& emitter : manager->AvailableParticles)
                for (auto& system : emitter->ParticleSystems) system->Clear();
        c.Spawn(*spawner, {120, 340}, c.Amount);
        UIParticleSystem* used = Emitter(c.Manager, 0);
        for (auto& system : used->ParticleSystems) {
            EXPECT_EQ(system->ParticleCount(), c.PerSystem);
            EXPECT_EQ(system->Position().XY(), (Platform::Vector2{120, 340}));
        }
    }
}

TEST_F(UIParticleSpawnerTest, QuickSpraysGoToTheLeastBusyEmitterAndParticlesExpire) {
    // An amount of 3000 is 30 particles in each system, so the first emitter holds 60 and stays
    // the busier one through the next two sprays of 20.
    spawner->SpawnGold({10, 10}, 3000);
    EXPECT_EQ(LiveOf(Emitter(gold, 0)), 60);
    EXPECT_EQ(LiveOf(Emitter(gold, 1)), 0);
    spawner->SpawnGold({20, 20}, 1000);
    EXPECT_EQ(LiveOf(Emitter(gold, 1)), 20) << "the second spray plays on the idle emitter";
    spawner->SpawnGold({30, 30}, 1000);
    EXPECT_EQ(LiveOf(Emitter(gold, 1)), 40) << "the one with fewer live particles wins";

    // Stepping 1.1 seconds outlasts the particles of all three sprays, so both emitters are level
    // again.
    Platform::Runtime::Current().StepSeconds(1.1);
    EXPECT_EQ(LiveOf(Emitter(gold, 0)), 0);
    EXPECT_EQ(LiveOf(Emitter(gold, 1)), 0);
    // An amount of zero still sprays the minimum of 10 per system, which makes 20.
    spawner->SpawnGold({0, 0}, 0);
    EXPECT_EQ(LiveOf(Emitter(gold, 0)), 20) << "among equals the first wins";
}

TEST_F(UIParticleSpawnerTest, AManagerWithoutEmittersShowsNothing) {
    gold->AvailableParticles.clear();
    spawner->SpawnGold({0, 0}, 500);
    // Here the list keeps its entry but the object behind it is destroyed, unlike the emptied gold
    // list. Picking has to skip such an entry and return null, and spawning has to cope with that.
    Platform::Destroy(Emitter(xp, 0)->GetGameObject());
    spawner->SpawnXP({0, 0}, 500);
    EXPECT_EQ(xp->PickEmitter(), nullptr);
    EXPECT_EQ(gold->PickEmitter(), nullptr);
}
