/*
 * Checks the component, scrolling and texture helpers on small scenes built by hand. The scene
 * tests reset the runtime before and after, because the objects they create belong to it; the
 * texture test needs no scene.
 */
#include "game/common/transform_extensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/runtime.h"

using Architecture::Extensions::TransformExtensions;

namespace {
struct Marker : Platform::Component {};
// Derives from Marker so that a lookup by the base type can be tested against a component added as
// the derived type.
struct SpecialMarker : Marker {};
}  // namespace

// Comparing pointers shows that the second call returns the first component, and the count shows
// that no duplicate was attached.
TEST(TransformExtensionsTest, GetOrAddComponentAddsOnlyWhenMissing) {
    Platform::Runtime::Reset();
    auto* object = Platform::GameObject::Create("o");
    auto* added = TransformExtensions::GetOrAddComponent<Marker>(object);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(TransformExtensions::GetOrAddComponent<Marker>(object), added);
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);

    // A derived component already counts as one.
    auto* other = Platform::GameObject::Create("p");
    auto* special = other->AddComponent<SpecialMarker>();
    EXPECT_EQ(TransformExtensions::GetOrAddComponent<Marker>(other), special);
    Platform::Runtime::Reset();
}

// The expected offset is the negated sum of the content and row positions, with z dropped. Content
// at y 120 and a row at y -300 add up to -180, so the snap is 180. In the last case x is -(-40 +
// 100) = -60.
TEST(TransformExtensionsTest, SnapPositionBringsARowToTheContentOrigin) {
    Platform::Runtime::Reset();
    auto* view = Platform::GameObject::Create("Scroll");
    view->AddComponent<Platform::RectTransform>();
    auto* scroll = view->AddComponent<Platform::ScrollRect>();
    auto* contentObject = Platform::GameObject::Create("Content", view);
    auto* content = contentObject->AddComponent<Platform::RectTransform>();
    scroll->Content = content;
    auto* rowObject = Platform::GameObject::Create("Row", contentObject);
    auto* row = rowObject->AddComponent<Platform::RectTransform>();

    struct Case {
        Platform::Vector3 Content, Row;
        Platform::Vector2 Expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, -300, 0}, {0, 300}},
        {{0, 120, 0}, {0, -300, 0}, {0, 180}},
        {{-40, 10, 5}, {100, -20, 9}, {-60, 10}},
    };
    for (const auto& c : cases) {
        content->SetLocalPosition(c.Content);
        row->SetLocalPosition(c.Row);
        const auto snap = TransformExtensions::GetSnapToPositionToBringChildIntoView(*scroll, *row);
        EXPECT_FLOAT_EQ(snap.x, c.Expected.x);
        EXPECT_FLOAT_EQ(snap.y, c.Expected.y);
    }
    Platform::Runtime::Reset();
}

// The target turns blue after the copy is made, so a copy that shared its pixels would no longer
// read red. Unequal sides also expose a swapped width and height.
TEST(TransformExtensionsTest, ATextureTakenFromARenderTargetKeepsItsPixelsWhenTheTargetIsDrawnOver) {
    Platform::Texture2D target(3, 2);
    target.Fill({1, 0, 0, 1});
    const auto copy = TransformExtensions::ToTexture2D(target);
    target.Fill({0, 0, 1, 1});
    ASSERT_EQ(copy->Width, 3);
    ASSERT_EQ(copy->Height, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(copy->GetPixel(x, y), (Platform::Color{1, 0, 0, 1}));
}
