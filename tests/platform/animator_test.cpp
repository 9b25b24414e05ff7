/*
 * Checks an Animator's float parameters and the clock of its playing states by stepping the shared
 * runtime by known amounts. A state's time moves on with frames while the component is enabled and
 * its object active, and Play can set it anywhere in the clip. Tests reset the runtime at both
 * ends because the animated objects live in it.
 */
#include "platform/world/animator.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

using Platform::Animator;

TEST(AnimatorTest, FloatParametersByNameOrKey) {
    Platform::Runtime::Reset();
    auto* animator = Platform::GameObject::Create("figure")->AddComponent<Animator>();
    // An unset parameter reads as 0, so HasFloat is what tells it from one set to 0.
    EXPECT_EQ(animator->GetFloat("IdleAnim"), 0.0f);
    EXPECT_FALSE(animator->HasFloat("IdleAnim"));
    animator->SetFloat("IdleAnim", 2);
    EXPECT_EQ(animator->GetFloat(Animator::StringToHash("IdleAnim")), 2.0f);
    EXPECT_TRUE(animator->HasFloat("IdleAnim"));
    EXPECT_NE(Animator::StringToHash("XMove"), Animator::StringToHash("YMove"));
    EXPECT_EQ(Animator::StringToHash("XMove"), Animator::StringToHash("XMove"));
    Platform::Runtime::Reset();
}

TEST(AnimatorTest, StatesAdvanceWithGameTimeAndRestartFromTheirBeginning) {
    Platform::Runtime::Reset();
    auto& runtime = Platform::Runtime::Current();
    auto* animator = Platform::GameObject::Create("figure")->AddComponent<Animator>();
    static const Platform::AnimationClip clips[]{{"Idle", 2.0f}, {"Work", 4.0f}};
    animator->Clips = clips;
    animator->Play("Idle");
    runtime.StepFrame(0.5f);
    runtime.StepFrame(0.5f);
    auto state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(state.FullPathHash, Animator::StringToHash("Idle"));
    // Two frames of 0.5 s put the state 1 s into its 2 s clip.
    EXPECT_FLOAT_EQ(state.Time, 1.0f);
    EXPECT_EQ(state.Restarts, 0);

    // Playing the running state again from 0 rewinds it and counts as a restart, which the first
    // Play did not.
    animator->Play(state.FullPathHash, 0, 0);
    state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(state.Time, 0.0f);
    EXPECT_EQ(state.Restarts, 1);

    // The last argument is a fraction of the clip: 0.5 of the 4 s "Work" is 2 s. Layer 1 takes the
    // new state and layer 0 keeps "Idle".
    animator->Play("Work", 1, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).Time, 2.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).FullPathHash, Animator::StringToHash("Idle"));
    Platform::Runtime::Reset();
}

TEST(AnimatorTest, StatesAgeOnlyWhileTheAnimatorRuns) {
    Platform::Runtime::Reset();
    auto& runtime = Platform::Runtime::Current();
    auto* figure = Platform::GameObject::Create("figure");
    auto* animator = figure->AddComponent<Animator>();
    static const Platform::AnimationClip clips[]{{"Idle", 2.0f}};
    animator->Clips = clips;
    animator->Play("Idle");
    runtime.StepFrame(0.5f);
    // The disabled frame is not made up later: 0.5 s stays 0.5 s, and the next 0.25 s gives 0.75
    // s.
    animator->SetEnabled(false);
    runtime.StepFrame(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).Time, 0.5f);
    animator->SetEnabled(true);
    runtime.StepFrame(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).Time, 0.75f);
    // The inactive second is left out as well, so 0.75 s plus the last 0.25 s makes 1 s.
    figure->SetActive(false);
    runtime.StepFrame(1.0f);
    figure->SetActive(true);
    runtime.StepFrame(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).Time, 1.0f);
    // A fast-forward step of many frames ages it by all of them.
    runtime.StepFrames(10, 0.1f);
    // Ten frames of 0.1 s on top of 1 s.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).Time, 2.0f);
    Platform::Runtime::Reset();
}
