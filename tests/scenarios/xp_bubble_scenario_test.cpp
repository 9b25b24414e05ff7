// Experience bubbles over the floor and the level badge's pop, through the real start-up and taps.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/creatures/xp.h"
#include "game/definitions/station_definition.h"
#include "game/ui/ui_particle_spawner.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/audio/audio_manager.h"
#include "platform/ui/rect_transform.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

// Tests that expect a null lookup on this path, meaning the bubble is gone, first assert that it
// was shown. A path that matched nothing therefore fails early and cannot pass as a burst bubble.
constexpr const char* BUBBLE = "XpBubbleCanvas/XpClickerPopup";
constexpr const char* BADGE_ICON = "Canvas/WorkshopLevel/LevelButton/Icon";

class XpBubbleScenario : public TestSupport::MainSceneFixture {
protected:
    // Dispatches the signal with no station behind it, then runs one step so the bubble can be
    // looked up when this returns.
    void AnnounceBubble(Platform::Vector3 world, int xp) {
        Architecture::Signals::SignalRegistry::Get<Architecture::Signals::SpawnXpBoost>().Dispatch(world, xp);
        Step();
    }
    int TotalXp() { return System<World::Workshop>().Xp->TotalXp; }
    // Needs a live bubble, since the lookup is used unchecked. Depth is dropped so the result
    // compares directly with ScreenPointOf.
    Platform::Vector2 BubbleAt() {
        const auto position = Find(BUBBLE)->GetComponent<Platform::RectTransform>()->WorldPosition();
        return {position.x, position.y};
    }
    // Particles of the busiest experience emitter's first system: the spray just shown.
    int LastSprayCount() {
        // Takes the maximum over all emitters, so a spray of 30 still alive would hide a new one
        // of 5. Null emitters and those without a system are skipped, and with no spray at all the
        // result is 0.
        auto* spawner = Architecture::Engine::Interface()->GetMono<UI::UIParticleSpawner>();
        int most = 0;
        for (const auto& emitter : spawner->UIParticles->AvailableParticles)
            if (emitter && !emitter->ParticleSystems.empty() && emitter->ParticleSystems.front())
                most = std::max(most, emitter->ParticleSystems.front()->ParticleCount());
        return most;
    }
    // Matches the name exactly and keeps the playing order. Sounds pile up until ClearPlayed, so
    // clear them before the action whose sounds are counted.
    std::vector<Platform::AudioManager::PlayedSound> Played(const std::string& name) {
        std::vector<Platform::AudioManager::PlayedSound> out;
        for (const auto& sound : Platform::AudioManager::Played())
            if (sound.Name == name) out.push_back(sound);
        return out;
    }
    float IconScale() { return Find(BADGE_ICON)->GetTransform().LocalScale.x; }
};

TEST_F(XpBubbleScenario, ATappedBubblePaysItsExperienceOnceWithASprayClampedToFiveToThirty) {
    struct Case {
        int Xp;
        int Particles;
    };
    // One case for each side of the clamp: 3 is raised to 5, 12 passes unchanged and 40 is cut to
    // 30. The experience paid is never clamped.
    for (const auto& c : std::vector<Case>{{3, 5}, {12, 12}, {40, 30}}) {
        SCOPED_TRACE(c.Xp);
        StepSeconds(2);  // earlier sprays fade out
        AnnounceBubble({0, 0, 0}, c.Xp);
        ASSERT_TRUE(IsShown(BUBBLE));
        const int before = TotalXp();
        Platform::AudioManager::ClearPlayed();
        ASSERT_TRUE(TapButton(BUBBLE));
        EXPECT_EQ(TotalXp(), before + c.Xp);
        EXPECT_EQ(LastSprayCount(), c.Particles);
        EXPECT_EQ(Played("liquid1").size(), 1u);
        EXPECT_EQ(Find(BUBBLE), nullptr) << "the bubble bursts";
        EXPECT_EQ(TotalXp(), before + c.Xp);
    }
}

TEST_F(XpBubbleScenario, AnExperienceStationLeavesItsBubbleOverItselfForATap) {
    const auto stargazer =
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            "StargazerStation");
    ASSERT_NE(stargazer, nullptr);
    // A station without this flag would only show up as a wait that runs out after 3600 steps, so
    // it is ruled out here.
    ASSERT_TRUE(stargazer->GeneratesXp);
    auto station = System<World::WorldManager>().AddStructure({0, -1, 0}, stargazer);
    ASSERT_NE(station, nullptr);
    // A reveal left open could stand over the bubble when the tap comes.
    CollectNewCreatureReveal();
    // Checked on the very frame it appears: it is never drawn anywhere else.
    ASSERT_TRUE(StepUntil([this] { return Find(BUBBLE) != nullptr; }, 60 * 60)) << "a bubble within a minute";
    const auto* worldStation = station->GetWorldStation();
    ASSERT_NE(worldStation, nullptr);
    // The expected place comes from the station's own transform, not from the cell it was built
    // on.
    const Platform::Vector2 over = ScreenPointOf(worldStation->GetTransform().Position());
    EXPECT_NEAR(BubbleAt().x, over.x, 0.5f);
    EXPECT_NEAR(BubbleAt().y, over.y, 0.5f);
    const int before = TotalXp();
    ASSERT_TRUE(TapButton(BUBBLE));
    EXPECT_EQ(TotalXp(), before + station->GetXpPerInterval());
}

TEST_F(XpBubbleScenario, ABubbleFollowsItsWorldPointAsTheCameraMovesAndGoesAfterFifteenSecondsUntapped) {
    // Away from the origin, so a bubble that ignored its world point would not land here by
    // chance.
    const Platform::Vector3 world{2, 1, 0};
    AnnounceBubble(world, 10);
    ASSERT_TRUE(IsShown(BUBBLE));
    EXPECT_NEAR(BubbleAt().x, ScreenPointOf(world).x, 0.5f);
    EXPECT_NEAR(BubbleAt().y, ScreenPointOf(world).y, 0.5f);

    // Taken before the drag to prove that the camera moved. Without that proof, a bubble fixed to
    // the screen would pass the second pair of checks as well.
    const Platform::Vector2 before = ScreenPointOf(world);
    DragScreen({300, 600}, {500, 900});
    ASSERT_GT((ScreenPointOf(world) - before).Magnitude(), 50.0f) << "the drag pans the floor";
    EXPECT_NEAR(BubbleAt().x, ScreenPointOf(world).x, 0.5f);
    EXPECT_NEAR(BubbleAt().y, ScreenPointOf(world).y, 0.5f);

    const int xp = TotalXp();
    // 14 seconds and then 1.5 more bracket the fifteen-second life: still shown at 14, gone by
    // 15.5.
    StepSeconds(14);
    EXPECT_TRUE(IsShown(BUBBLE));
    StepSeconds(1.5);
    EXPECT_EQ(Find(BUBBLE), nullptr);
    EXPECT_EQ(TotalXp(), xp) << "an untapped bubble pays nothing";
}

TEST_F(XpBubbleScenario, GainingExperiencePunchesTheBadgeAgainEachTimeAndPopsAtTheLevelProgressAsPitch) {
    StepSeconds(1);  // the punch of the scene's start is over
    ASSERT_FLOAT_EQ(IconScale(), 1.0f);
    // The second round shows that the punch can start again after it has run once and settled back
    // to 1.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        AnnounceBubble({0, 0, 0}, 7);
        // Cleared after the bubble appears, so the single pop counted below belongs to the tap.
        Platform::AudioManager::ClearPlayed();
        ASSERT_TRUE(TapButton(BUBBLE));
        Step(3);
        const auto pops = Played("bubblepop");
        ASSERT_EQ(pops.size(), 1u);
        // Read after the tap, so it already includes the 7 points just gained. The check above
        // zero keeps the pitch comparison from passing on two zeros.
        const float progress = System<World::Workshop>().Xp->GetTotalProgressForCurrentLevel();
        EXPECT_FLOAT_EQ(pops[0].Pitch, progress);
        EXPECT_GT(progress, 0.0f);
        EXPECT_NE(IconScale(), 1.0f) << "the punch runs";
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(IconScale(), 1.0f) << "and ends where it began";
    }
}

}  // namespace
