/*
 * Checks how a ViewData, a bag of mixed arguments, finds its values again by type. Plain values
 * need the exact type, while shared records and scene objects are also found through their base
 * classes. A type that is not present gives a null pointer.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/vocabulary/view_data.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

using ScreenManager::ViewData;

namespace {

enum class Kind { None, First, Second };

struct Record {
    int Value = 0;
};

// The virtual destructor makes the type polymorphic, which a lookup by run-time type relies on.
class Model {
public:
    virtual ~Model() = default;
    int Id = 0;
};
class Listener {
public:
    virtual ~Listener() = default;
};
// With two bases the Listener part can have another address than the object, so the tests cast
// before they compare pointers.
class Special : public Model, public Listener {};

class Asker : public Platform::Component, public Listener {};

}  // namespace

TEST(ViewDataTest, PlainValuesMatchTheirExactTypeAndTheLastOfATypeCounts) {
    const ViewData data(7, Kind::First, "text", Record{1}, 9, Record{2}, Kind::Second, std::string("later"));
    ASSERT_NE(data.Last<int>(), nullptr);
    EXPECT_EQ(*data.Last<int>(), 9);
    EXPECT_EQ(*data.First<int>(), 7);
    EXPECT_EQ(*data.Last<Kind>(), Kind::Second) << "an enumeration is not an int";
    EXPECT_EQ(data.Last<Record>()->Value, 2);
    EXPECT_EQ(*data.Last<std::string>(), "later");
    EXPECT_EQ(data.All<std::string>().size(), 2u) << "character arrays arrive as text";
    // An int does not match long or double, although it would convert to either.
    EXPECT_EQ(data.Last<long>(), nullptr);
    EXPECT_EQ(data.Last<double>(), nullptr);
    EXPECT_TRUE(ViewData().Empty());
}

TEST(ViewDataTest, SharedRecordsMatchByRunTimeTypeThroughTheirBases) {
    auto special = std::make_shared<Special>();
    special->Id = 3;
    std::shared_ptr<Model> asBase = std::make_shared<Model>();
    const ViewData data(special, asBase, 5);
    EXPECT_EQ(data.Last<Model>(), asBase.get());
    // Found through its base, since the first value was stored as a Special.
    EXPECT_EQ(data.First<Model>(), special.get());
    EXPECT_EQ(data.Last<Listener>(), static_cast<Listener*>(special.get()));
    EXPECT_EQ(data.Last<Special>(), special.get());
    EXPECT_EQ(data.LastShared<Model>(), asBase);
    EXPECT_EQ(data.Last<int>() ? *data.Last<int>() : 0, 5);
    EXPECT_EQ(data.Last<Record>(), nullptr);
}

TEST(ViewDataTest, SceneObjectsMatchInterfacesOfTheirDynamicTypeAndReadAsNoneOnceDestroyed) {
    Platform::Runtime::Reset();
    auto* object = Platform::GameObject::Create("Asker");
    auto* asker = object->AddComponent<Asker>();
    // Passing the base pointer hides Asker from the constructor's static type, so only the
    // run-time type can lead to it.
    Platform::Component* asComponent = asker;
    const ViewData data(asComponent);
    EXPECT_EQ(data.Last<Listener>(), static_cast<Listener*>(asker)) << "found through the scene-object base";
    EXPECT_EQ(data.Last<Asker>(), asker);
    // The data still holds its reference; the lookup has to notice that the object is gone.
    Platform::Destroy(object);
    EXPECT_EQ(data.Last<Asker>(), nullptr);
    EXPECT_EQ(data.Last<Listener>(), nullptr);
    Platform::Runtime::Reset();
}
