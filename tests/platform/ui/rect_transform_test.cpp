/*
 * Checks how anchors, pivot, size and position turn into rectangles, first in canvas space, then
 * in world space and on the screen. Most tests build a small parent and child tree on the
 * fixture's 1000 x 2000 canvas, change one input and compare the result with numbers worked out by
 * hand. The later tests cover mapping screen points with and without a camera, and how the canvas
 * picks its scale from the screen size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/rect_transform_utility.h"
#include "tests/platform/ui/ui_fixture.h"

namespace UiTest {
namespace {

struct RectCase {
    const char* Name;
    Vector2 AnchorMin, AnchorMax, Pivot, SizeDelta, AnchoredPosition;
    Rect Expected;  // in the 400 x 200 parent's space, from its bottom-left corner
};

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangle) {
    // Parent 400 x 200, bottom-left corner at canvas (100, 300).
    GameObject* parentObject = GameObject::Create("Parent", CanvasObject);
    auto* parent = parentObject->AddComponent<RectTransform>();
    parent->Setup({0, 0}, {0, 0}, {0, 0}, {400, 200}, {100, 300});

    // The size is the anchor span plus SizeDelta, and the pivot lies AnchoredPosition away from
    // the point it picks out inside that span. With insets: the width is 400 - 20 = 380, the pivot
    // sits at x = 200, and the left edge is 200 - 380 / 2 = 10.
    const std::vector<RectCase> cases = {
        {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {150, 75, 100, 50}},
        {"centred and moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, -20}, {160, 55, 100, 50}},
        {"bottom-left pivot at top-right anchor", {1, 1}, {1, 1}, {0, 0}, {40, 30}, {-40, -30}, {360, 170, 40, 30}},
        {"top pivot on the top edge", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {80, 20}, {0, 0}, {160, 180, 80, 20}},
        {"stretched fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 400, 200}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20, 380, 160}},
        {"stretched, off-centre pivot moves the rect", {0, 0}, {1, 1}, {0, 0}, {-20, -40}, {5, 5}, {5, 5, 380, 160}},
        {"horizontal stripe at the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 10}, {0, 10, 400, 30}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0, 200, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* child = GameObject::Create("Child", parentObject)->AddComponent<RectTransform>();
        child->Setup(c.AnchorMin, c.AnchorMax, c.Pivot, c.SizeDelta, c.AnchoredPosition);
        const Rect inCanvas = child->RectInCanvas();
        // RectInCanvas measures from the canvas corner, so the parent's own corner at (100, 300)
        // is taken off first.
        EXPECT_FLOAT_EQ(inCanvas.X - 100, c.Expected.X);
        EXPECT_FLOAT_EQ(inCanvas.Y - 300, c.Expected.Y);
        EXPECT_FLOAT_EQ(inCanvas.Width, c.Expected.Width);
        EXPECT_FLOAT_EQ(inCanvas.Height, c.Expected.Height);
        // The position must read back as it was set, whatever the anchors and pivot.
        EXPECT_FLOAT_EQ(child->AnchoredPosition().x, c.AnchoredPosition.x);
        EXPECT_FLOAT_EQ(child->AnchoredPosition().y, c.AnchoredPosition.y);
        Destroy(child->GetGameObject());
    }
}

TEST_F(RectTransformTest, AFreshElementSitsOnItsAnchors) {
    GameObject* parentObject = GameObject::Create("Parent", CanvasObject);
    parentObject->AddComponent<RectTransform>()->Setup({0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0});
    auto* child = GameObject::Create("Child", parentObject)->AddComponent<RectTransform>();
    child->SetAnchors({1, 1}, {1, 1});
    child->SetPivot({1, 1});
    child->SetSizeDelta({50, 20});
    // Anchors, pivot and size were changed one by one, and none of them may leave an offset
    // behind.
    EXPECT_EQ(child->AnchoredPosition(), (Vector2{0, 0}));
    // The parent's pivot is its bottom-left corner, so local positions count from there and its
    // top-right anchor lies at (400, 200).
    EXPECT_EQ(child->GetTransform().LocalPosition, (Vector3{400, 200, 0}));
}

TEST_F(RectTransformTest, OffsetsAndParentEdgeInsets) {
    auto* parent = Box("Parent", CanvasObject, {400, 200});
    auto* child = GameObject::Create("Child", parent->GetGameObject())->AddComponent<RectTransform>();
    child->SetAnchors({0, 0}, {1, 1});
    // Offsets run from the lower anchor to the lower corner and from the upper anchor to the upper
    // corner, so a negative maximum pulls the rectangle inwards. The size becomes 400 - 10 - 30 =
    // 360 by 200 - 20 - 40 = 140.
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->Size(), (Vector2{360, 140}));
    EXPECT_EQ(child->OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child->OffsetMax(), (Vector2{-30, -40}));

    // Each call settles one axis: Top gives the vertical inset and height, Left the horizontal
    // inset and width. Together they replace the stretched 360 x 140 with a fixed 60 x 50.
    child->SetInsetAndSizeFromParentEdge(RectEdge::Top, 15, 50);
    child->SetInsetAndSizeFromParentEdge(RectEdge::Left, 5, 60);
    const Rect r = child->RectInCanvas();
    const Rect p = parent->RectInCanvas();
    EXPECT_FLOAT_EQ(r.X - p.X, 5);
    EXPECT_FLOAT_EQ(p.YMax() - r.YMax(), 15);
    EXPECT_EQ(r.Size(), (Vector2{60, 50}));
}

// A child remembers its parent's rectangle between look-ups; a parent rectangle destroyed stops
// counting at once, and the child never reads it after it is gone.
TEST_F(RectTransformTest, AChildStopsMeasuringAgainstADestroyedParentRectangle) {
    auto* parent = Box("Parent", CanvasObject, {400, 200}, {100, 0});
    auto* child = GameObject::Create("Child", parent->GetGameObject())->AddComponent<RectTransform>();
    child->Setup({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Bare has no rectangle, so Control shows what size a stretched element gets with no parent
    // rectangle to measure against. The child must match it once its own parent rectangle is
    // destroyed.
    auto* bare = GameObject::Create("Bare", CanvasObject);
    auto* control = GameObject::Create("Control", bare)->AddComponent<RectTransform>();
    control->Setup({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // This look-up comes before the destruction so that the child has already measured against the
    // parent.
    EXPECT_EQ(child->RectInCanvas().Size(), (Vector2{400, 200}));

    // Just the component is destroyed; its game object stays, and the child with it.
    Destroy(parent);
    EXPECT_EQ(child->ParentRectTransform(), nullptr);
    EXPECT_EQ(child->Size(), control->Size());
    // The same checks run again after a frame, so the result must hold both right after the call
    // and later on.
    Step();
    EXPECT_EQ(child->ParentRectTransform(), nullptr);
    EXPECT_EQ(child->Size(), control->Size());
}

TEST_F(RectTransformTest, ParentResizeKeepsChildAnchoredPositionAndNotifiesSizeChanges) {
    auto* parent = Box("Parent", CanvasObject, {400, 200});
    auto* stretched = GameObject::Create("Stretched", parent->GetGameObject())->AddComponent<RectTransform>();
    stretched->Setup({0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {0, 0});
    auto* corner = GameObject::Create("Corner", parent->GetGameObject())->AddComponent<RectTransform>();
    corner->Setup({1, 1}, {1, 1}, {1, 1}, {20, 20}, {-5, -5});

    std::vector<Vector2> stretchedSizes, cornerSizes;
    // The listeners are added after Setup, so the sizes they collect come from the parent's resize
    // alone.
    stretched->AddSizeChangedListener([&](Vector2 s) { stretchedSizes.push_back(s); });
    corner->AddSizeChangedListener([&](Vector2 s) { cornerSizes.push_back(s); });

    parent->SetSizeDelta({600, 300});

    // One resize gives one call, with 600 - 10 = 590 by 300 - 10 = 290.
    EXPECT_EQ(stretchedSizes, (std::vector<Vector2>{{590, 290}}));
    // Both anchors of the corner element are the same point, so its size does not depend on the
    // parent and no call is due.
    EXPECT_TRUE(cornerSizes.empty());
    EXPECT_EQ(corner->AnchoredPosition(), (Vector2{-5, -5}));
    const Rect c = corner->RectInCanvas(), p = parent->RectInCanvas();
    // The pivot is the top-right corner, so the anchored (-5, -5) shows up as a gap of 5 to the
    // parent's edges, also after the resize.
    EXPECT_FLOAT_EQ(p.XMax() - c.XMax(), 5);
    EXPECT_FLOAT_EQ(p.YMax() - c.YMax(), 5);
}

TEST_F(RectTransformTest, ScaleAndRotationOfAParentApplyToWorldCorners) {
    auto* parent = Box("Parent", CanvasObject, {200, 100});
    parent->SetLocalScale({2, 2, 1});
    auto* child = Box("Child", parent->GetGameObject(), {10, 10}, {25, 0});
    // Corner 0 is the bottom left and corner 2 the top right.
    const auto corners = child->GetWorldCorners();
    // Centre at canvas centre + 2 * 25 on x; size doubled.
    EXPECT_FLOAT_EQ(corners[0].x, 500 + 50 - 10);
    EXPECT_FLOAT_EQ(corners[2].x, 500 + 50 + 10);
    EXPECT_FLOAT_EQ(corners[2].y - corners[0].y, 20);

    parent->SetLocalScale({1, 1, 1});
    parent->SetLocalRotation(90);
    // A turn of 90 degrees is counter-clockwise: the child's offset (25, 0) becomes (0, 25), which
    // puts its centre at (500, 1025).
    const Vector2 centre = child->WorldPosition().XY();
    EXPECT_NEAR(centre.x, 500, 1e-3);
    EXPECT_NEAR(centre.y, 1025, 1e-3);
    // The turned child spans 1020 to 1030 in y, so 1029 is inside. The second point is where its
    // centre would be without the rotation.
    EXPECT_TRUE(child->ContainsWorldPoint({500, 1029}));
    EXPECT_FALSE(child->ContainsWorldPoint({525, 1000}));
}

// 100 pixels per world unit, the world origin at pixel (50, 60).
struct FakeCamera : IScreenCamera {
    Vector2 WorldToScreenPoint(Vector3 w) const override { return {50 + w.x * 100, 60 + w.y * 100}; }
    // Undoes WorldToScreenPoint for points with z = 0; that method drops the depth, so it cannot
    // be recovered.
    Vector3 ScreenToWorldPoint(Vector2 s) const override { return {(s.x - 50) / 100, (s.y - 60) / 100, 0}; }
};

TEST_F(RectTransformTest, ScreenPointsMapIntoRectanglesWithOrWithoutACamera) {
    auto* rect = Box("Target", CanvasObject, {100, 100}, {-200, 0});
    Vector2 local;
    // Without a camera the screen point is used as a canvas point. The target's centre is 200 left
    // of the canvas centre, so -190 lies 10 to its right.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, FromCenter({-190, 20}), nullptr, local));
    EXPECT_EQ(local, (Vector2{10, 20}));
    // The target is 100 high, so its upper edge is 50 above the centre: 49 is inside and 51
    // outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, FromCenter({-200, 49})));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, FromCenter({-200, 51})));

    // A world object at (1, 2) appears at pixel (150, 260); a world-space rectangle at the origin sees
    // that pixel at local (1, 2).
    FakeCamera camera;
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(&camera, {1, 2, 0}), (Vector2{150, 260}));
    auto* worldRect = GameObject::Create("WorldPanel")->AddComponent<RectTransform>();
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(worldRect, {150, 260}, &camera, local));
    EXPECT_EQ(local, (Vector2{1, 2}));
    // A scale of 0 on x flattens the rectangle, so the mapping into it has no inverse and the call
    // must report failure.
    worldRect->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(worldRect, {150, 260}, &camera, local));
}

struct ScaleCase {
    int Width, Height;
    float Match;
    float ExpectedScale;
};

TEST_F(RectTransformTest, CanvasScalesToTheScreenAndCoversIt) {
    TheCanvas->SetReferenceResolution({1000, 2000});
    // At 500 x 2000 the width ratio is 0.5 and the height ratio 1. Match 0 takes the width ratio,
    // 1 the height ratio, and 0.5 their geometric mean, the square root of 0.5.
    const std::vector<ScaleCase> cases = {
        {1000, 2000, 0.5f, 1}, {2000, 4000, 0.5f, 2},          {500, 2000, 0, 0.5f},
        {500, 2000, 1, 1},     {500, 2000, 0.5f, 0.70710678f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height << " match " << c.Match);
        Screen::SetSize(c.Width, c.Height);
        TheCanvas->SetMatchWidthOrHeight(c.Match);
        EXPECT_NEAR(TheCanvas->ScaleFactor(), c.ExpectedScale, 1e-5);
        // Whatever the scale, the canvas must cover the screen exactly, even where the screen's
        // shape differs from the reference resolution.
        const Rect world = TheCanvas->GetRectTransform()->WorldRect();
        EXPECT_NEAR(world.X, 0, 1e-3);
        EXPECT_NEAR(world.Y, 0, 1e-3);
        EXPECT_NEAR(world.Width, c.Width, 1e-2);
        EXPECT_NEAR(world.Height, c.Height, 1e-2);
    }
}

TEST_F(RectTransformTest, CanvasFollowsAScreenResizeOnTheNextFrame) {
    auto* full = GameObject::Create("Full", CanvasObject)->AddComponent<RectTransform>();
    full->Stretch();
    Screen::SetSize(2000, 4000);
    Step();
    EXPECT_NEAR(full->WorldRect().Width, 2000, 1e-2);
    // The scale is now 2, so the world width doubles while the size in canvas units stays at the
    // reference resolution.
    EXPECT_EQ(full->Size(), (Vector2{1000, 2000}));
}

TEST_F(RectTransformTest, SafeAreaDefaultsToTheScreenUntilSet) {
    EXPECT_EQ(TheCanvas->SafeArea(), (Rect{0, 0, 1000, 2000}));
    Screen::SetSafeArea({0, 80, 1000, 1840});
    EXPECT_EQ(TheCanvas->SafeArea(), (Rect{0, 80, 1000, 1840}));
}

}  // namespace
}  // namespace UiTest
