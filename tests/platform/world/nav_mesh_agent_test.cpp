// The straight-line mover: arrival short of the destination, partial paths off the floor, and the
// software camera drawing only its own stage.
#include <gtest/gtest.h>

#include "platform/assets/sprite.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/world/camera.h"
#include "platform/world/nav_mesh.h"
#include "platform/world/nav_mesh_agent.h"
#include "platform/world/sprite_renderer.h"

namespace {

using Platform::Vector3;

// Puts one agent at the origin with round numbers to calculate with. An acceleration of 1000
// reaches the speed of 2 within the first 0.1-second step, so each full step covers 0.2 units. No
// floor is created here; a test that needs one adds its own surface.
class NavMeshAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Runtime::Reset();
        _mover = Platform::GameObject::Create("Mover");
        _agent = _mover->AddComponent<Platform::NavMeshAgent>();
        _agent->Speed = 2;
        _agent->Acceleration = 1000;
        _agent->StoppingDistance = 0.25f;
    }
    void TearDown() override { Platform::Runtime::Reset(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) Platform::Runtime::Current().StepFrame(0.1f);
    }
    Platform::GameObject* _mover = nullptr;
    Platform::NavMeshAgent* _agent = nullptr;
};

TEST_F(NavMeshAgentTest, WalksStraightAndStopsShortOfTheDestination) {
    // The destination is 5 units away (a 3-4-5 triangle), so the direction is (0.6, 0.8) and the
    // first step moves x by 0.2 * 0.6 = 0.12. With no surface present, the path counts as
    // complete.
    ASSERT_TRUE(_agent->SetDestination({3, 4, 0}));
    EXPECT_EQ(_agent->PathStatus(), Platform::NavMeshPathStatus::PathComplete);
    Step(1);
    EXPECT_NEAR(_mover->GetTransform().Position().x, 0.12f, 1e-4);
    EXPECT_NEAR(_agent->Velocity().Magnitude(), 2.0f, 1e-4);
    // Stopping 0.25 short leaves 4.75 units to walk, which takes 24 steps of 0.2; 31 in total are
    // enough.
    Step(30);
    EXPECT_NEAR(_agent->RemainingDistance(), 0.25f, 1e-4);
    EXPECT_TRUE(_agent->ReachedPathEnd());
    EXPECT_EQ(_agent->Velocity(), Vector3());
}

TEST_F(NavMeshAgentTest, DestinationOffTheFloorEndsAtTheNearestWalkablePoint) {
    auto* floor = Platform::GameObject::Create("Floor")->AddComponent<Platform::NavMeshSurface>();
    floor->Min = {-1, -1};
    floor->Max = {1, 1};
    // The floor ends at x = 1, so the path ends at (1, 0, 0). The stopping distance counts from
    // there and not from the requested point, which puts the mover at 0.75.
    _agent->SetDestination({5, 0, 0});
    EXPECT_EQ(_agent->PathStatus(), Platform::NavMeshPathStatus::PathPartial);
    EXPECT_EQ(_agent->PathEnd(), Vector3(1, 0, 0));
    Step(20);
    EXPECT_TRUE(_agent->ReachedPathEnd());
    EXPECT_NEAR(_mover->GetTransform().Position().x, 0.75f, 1e-4);
}

TEST_F(NavMeshAgentTest, DisabledAgentHasNoPathAndStaysPut) {
    _agent->SetDestination({3, 0, 0});
    // Disabling drops the path already set, and a new destination is refused while the agent is
    // disabled.
    _agent->SetEnabled(false);
    EXPECT_FALSE(_agent->HasPath());
    EXPECT_FALSE(_agent->SetDestination({3, 0, 0}));
    Step(5);
    EXPECT_EQ(_mover->GetTransform().Position(), Vector3());
}

TEST_F(NavMeshAgentTest, CameraDrawsOnlyTheRenderersUnderItsRoot) {
    auto red = std::make_shared<Platform::Sprite>();
    red->Width = red->Height = 100;
    // Fills every byte with 255, then clears the second and third of each four, green and blue.
    // Alpha stays at 255, which gives opaque red.
    red->Rgba.assign(100 * 100 * 4, 255);
    for (std::size_t i = 1; i < red->Rgba.size(); i += 4) red->Rgba[i] = red->Rgba[i + 1] = 0;
    auto* stage = Platform::GameObject::Create("Stage");
    auto* inside = Platform::GameObject::Create("Inside", stage)->AddComponent<Platform::SpriteRenderer>();
    inside->SetSprite(red);
    inside->GetTransform().LocalPosition = {-1, 0, 0};
    auto* outside = Platform::GameObject::Create("Outside")->AddComponent<Platform::SpriteRenderer>();
    outside->SetSprite(red);
    outside->GetTransform().LocalPosition = {1, 0, 0};
    auto* camera = Platform::GameObject::Create("Camera")->AddComponent<Platform::Camera>();
    camera->IsMain = false;
    camera->Background = Platform::Color::Clear();
    // Half the view's height, so 4 units span 40 pixels, ten pixels to a unit.
    camera->OrthographicSize = 2;
    camera->TargetTexture = std::make_shared<Platform::Texture2D>(40, 40);
    camera->CullingRoot = stage;
    camera->Render();
    // The view is 4 by 4 units: the one-unit sprite at x = -1 covers pixels 5 to 14 of the middle row.
    EXPECT_EQ(camera->TargetTexture->GetPixel(10, 20), (Platform::Color{1, 0, 0, 1}));
    // Pixel 30 is the centre of the sprite at x = 1, as (1 + 2) * 10 = 30. It lies in view, so
    // only the culling root can keep it clear.
    EXPECT_EQ(camera->TargetTexture->GetPixel(30, 20), Platform::Color::Clear());
    EXPECT_EQ(camera->TargetTexture->GetPixel(10, 2), Platform::Color::Clear());
}

}  // namespace
