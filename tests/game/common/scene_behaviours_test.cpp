/*
 * Tests four small scene components one at a time: one that keeps reapplying a sorting order, one
 * that carries its object across scene changes, one that plays a sound and one that passes
 * movement to an animator. Runtime, static state and the audio record are shared by the whole
 * process, so the fixture resets them around each test. Time moves only when a test calls Frame(),
 * which makes it possible to look at the state between two frames.
 */
#include <gtest/gtest.h>

#include "game/common/better_sorting_group.h"
#include "game/common/persist_mono.h"
#include "game/common/play_sound.h"
#include "game/common/world_animator.h"
#include "platform/audio/audio_manager.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"
#include "platform/world/animator.h"
#include "platform/world/sorting_group.h"

using namespace Architecture::Core;

namespace {

class SceneBehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        // The list of played sounds is static, and the sound test expects exactly one entry in it.
        Platform::AudioManager::Reset();
    }
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        Platform::AudioManager::Reset();
    }
    static void Frame() { Platform::Runtime::Current().StepFrame(1.0f / 60); }
};

}  // namespace

TEST_F(SceneBehavioursTest, BetterSortingGroupAppliesItsLayerEveryFrame) {
    auto* object = Platform::GameObject::Create("figure");
    auto* sorting = object->AddComponent<Platform::SortingGroup>();
    auto* keeper = object->AddComponent<BetterSortingGroup>();
    keeper->Layer = 4;
    Frame();
    EXPECT_EQ(sorting->Order, 4);
    // Something else moves the order and the layer changes: the next frame puts the layer back.
    sorting->Order = 9;
    keeper->Layer = 7;
    // Setting Layer has no effect by itself: the order stays at 9 until the next frame writes 7
    // over it.
    EXPECT_EQ(sorting->Order, 9);
    Frame();
    EXPECT_EQ(sorting->Order, 7);
}

TEST_F(SceneBehavioursTest, BetterSortingGroupAuthoringHookFindsALateSortingGroup) {
    auto* object = Platform::GameObject::Create("figure");
    auto* keeper = object->AddComponent<BetterSortingGroup>();
    Frame();  // no sorting group yet: nothing to apply
    auto* sorting = object->AddComponent<Platform::SortingGroup>();
    keeper->Layer = 3;
    // Applies the layer at once, without a frame in between, and has to look for the sorting group
    // again because the group was added after the keeper.
    keeper->UpdateGUI();
    EXPECT_EQ(sorting->Order, 3);
}

TEST_F(SceneBehavioursTest, PersistMonoSurvivesASceneChange) {
    auto& scenes = Platform::Runtime::Current().Scenes();
    scenes.Register("A", [](Platform::Scene&) {
        Platform::GameObject::Create("music")->AddComponent<PersistMono>();
        Platform::GameObject::Create("plain");
    });
    scenes.Register("B", [](Platform::Scene&) {});
    scenes.LoadScene("A");
    scenes.LoadScene("B");
    Frame();
    EXPECT_NE(scenes.FindByName("music"), nullptr);
    // The plain object is the control: it goes away with scene A, which shows that PersistMono is
    // what kept the other one.
    EXPECT_EQ(scenes.FindByName("plain"), nullptr);
}

TEST_F(SceneBehavioursTest, PlayAnSfxPlaysAtFullVolumeWithoutDelay) {
    // The bus is turned down to show that the recorded volume is the one requested for the sound,
    // 1.0, and not that value scaled by the bus.
    Platform::AudioManager::SetBusVolume("SFXBUS", 0.3f);
    auto* sound = Platform::GameObject::Create("button")->AddComponent<PlaySound>();
    sound->PlayAnSFX("coins");
    // An assertion that ends the test, since the lines below index the first entry.
    ASSERT_EQ(Platform::AudioManager::Played().size(), 1u);
    EXPECT_EQ(Platform::AudioManager::Played()[0].Name, "coins");
    EXPECT_EQ(Platform::AudioManager::Played()[0].Volume, 1.0f);
    EXPECT_EQ(Platform::AudioManager::Played()[0].Delay, 0.0f);
}

TEST_F(SceneBehavioursTest, WorldAnimatorSetsTheMoveParametersOnly) {
    auto* object = Platform::GameObject::Create("figure");
    auto* animator = object->AddComponent<Platform::Animator>();
    auto* bridge = object->AddComponent<WorldAnimator>();
    bridge->SetMoveVector(0.5f, -1.0f);
    EXPECT_EQ(animator->GetFloat("XMove"), 0.5f);
    EXPECT_EQ(animator->GetFloat("YMove"), -1.0f);
    // The constant reaches the same parameter as its name does, so code may use either one.
    EXPECT_EQ(animator->GetFloat(WorldAnimator::XMove), 0.5f);
    // A move must leave the other parameters alone; this one has a constant in WorldAnimator but
    // is not part of a move.
    EXPECT_FALSE(animator->HasFloat("PotionStation"));
    EXPECT_EQ(WorldAnimator::PotionStation, Platform::Animator::StringToHash("PotionStation"));

    // Without an animator the call does nothing.
    auto* bare = Platform::GameObject::Create("bare")->AddComponent<WorldAnimator>();
    bare->SetMoveVector(1, 1);
}
