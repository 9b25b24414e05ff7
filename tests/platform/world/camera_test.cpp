// Which camera is the main one as cameras come, go, are switched off and change their role, and
// the picture a camera with a target size draws into.
#include <gtest/gtest.h>

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/world/camera.h"

namespace {

using Platform::Camera;

// Resets the runtime on both sides of each case, so Camera::Main() starts with no camera from an
// earlier one.
class MainCameraTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Runtime::Reset(); }
    void TearDown() override { Platform::Runtime::Reset(); }
    static Camera* NewCamera(const char* name, bool isMain = true) {
        auto* camera = Platform::GameObject::Create(name)->AddComponent<Camera>();
        camera->IsMain = isMain;
        return camera;
    }
};

TEST_F(MainCameraTest, IsTheActiveEnabledMainCameraAndFollowsItsChanges) {
    EXPECT_EQ(Camera::Main(), nullptr);
    NewCamera("Stage", false);
    EXPECT_EQ(Camera::Main(), nullptr) << "a camera that is not main is never the main one";
    auto* world = NewCamera("World");
    EXPECT_EQ(Camera::Main(), world);

    // Four conditions are tested one by one: the component enabled, its object active, IsMain set
    // and the object alive. Each is undone before the next, so a null has a single cause.
    world->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    world->SetEnabled(true);
    world->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    world->GetGameObject()->SetActive(true);
    world->IsMain = false;
    EXPECT_EQ(Camera::Main(), nullptr);
    world->IsMain = true;
    EXPECT_EQ(Camera::Main(), world);

    Platform::Destroy(world->GetGameObject());
    // The check comes after a frame has been stepped, which lets the destruction take effect.
    Platform::Runtime::Current().StepFrame(0.1f);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(MainCameraTest, OfSeveralMainCamerasTheFirstInTheSceneWins) {
    auto* first = NewCamera("First");
    auto* second = NewCamera("Second");
    // Enabled again, the first joins the list after the second; the scene's order still decides.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
}

TEST_F(MainCameraTest, ATargetSizeAloneMakesThePictureAtTheFirstRender) {
    auto* stage = NewCamera("Stage", false);
    stage->TargetWidth = 32;
    stage->TargetHeight = 16;
    stage->Background = {0, 0, 1, 1};
    EXPECT_EQ(stage->TargetTexture, nullptr);
    // The aspect comes from the target size, 32 / 16 = 2, while there is still no texture.
    EXPECT_FLOAT_EQ(stage->Aspect(), 2.0f);
    stage->Render();
    ASSERT_NE(stage->TargetTexture, nullptr);
    EXPECT_EQ(stage->TargetTexture->Width, 32);
    EXPECT_EQ(stage->TargetTexture->Height, 16);
    // Pixel (31, 15) is the last one of a 32 x 16 picture, so the background has reached the far
    // corner.
    EXPECT_EQ(stage->TargetTexture->GetPixel(31, 15), (Platform::Color{0, 0, 1, 1}));
}

}  // namespace
