#include "game/common/transform_extensions.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

using Architecture::Extensions::TransformExtensions;

namespace {
struct Marker : Platform::Component {};
struct SpecialMarker : Marker {};
}  // namespace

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
