/*
 * Checks the life cycle of a MonoSingleton: who becomes the instance, whether it outlives a scene
 * change, and when Init runs. A component can become the instance through its own creation
 * callback, or because instance() finds it or creates a temporary one. Just the first route moves
 * its object to the persistent scene. The instance is static state kept per derived class, so the
 * fixture clears Library's, together with the runtime that owns the objects, before and after each
 * test.
 */
#include "game/common/mono_singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

using Architecture::Core::MonoSingleton;

namespace {

class Library : public MonoSingleton<Library> {
public:
    static constexpr std::string_view TypeFullName = "Definitions.Library";
    // Counts across all instances, so a second object running Init would show up here.
    static inline int InitCalls = 0;

protected:
    void Init() override { ++InitCalls; }
};

class Broken : public MonoSingleton<Broken> {
public:
    static constexpr std::string_view TypeFullName = "Tests.Broken";
    // Throws while instance() is building the component, which is how
    // ACreationFailureIsLoggedAndAnswersNothing reaches the failure path.
    Broken() { throw std::runtime_error("cannot build"); }
};

class MonoSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        Library::ResetForTests();
        Library::InitCalls = 0;
    }
    // Repeats the reset so that no static pointer to a destroyed object is left for later tests.
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        Library::ResetForTests();
    }
    static Platform::SceneManager& Scenes() { return Platform::Runtime::Current().Scenes(); }
};

}  // namespace

TEST_F(MonoSingletonTest, FirstInstanceWinsSurvivesScenesAndInitialisesOnce) {
    Scenes().Register("A", [](Platform::Scene&) { Platform::GameObject::Create("library")->AddComponent<Library>(); });
    Scenes().Register("B", [](Platform::Scene&) {});
    Scenes().LoadScene("A");
    Library* first = Library::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Library::InitCalls, 1);
    EXPECT_FALSE(Library::isTemporaryInstance());
    EXPECT_EQ(first->GetGameObject()->GetScene(), &Scenes().PersistentScene());

    Platform::LogCapture capture;
    auto* duplicateObject = Platform::GameObject::Create("duplicate");
    duplicateObject->AddComponent<Library>();
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Warning,
                                 "Another instance of Definitions.Library is already exist! Destroying self..."));
    // The duplicate's object is already dead when AddComponent returns, with no frame stepped.
    EXPECT_FALSE(duplicateObject->IsAlive());
    EXPECT_EQ(Library::InitCalls, 1);
    EXPECT_EQ(Library::instance(), first);

    Scenes().LoadScene("B");
    // Stepping a frame gives any destruction put off by the scene change its chance to happen
    // before the checks.
    Platform::Runtime::Current().StepFrame(1.0f / 60);
    EXPECT_TRUE(first->IsAlive());
    EXPECT_EQ(Library::instance(), first);
}

TEST_F(MonoSingletonTest, InstanceWithNoneLoadedCreatesATemporaryThatStaysInTheScene) {
    Scenes().Register("B", [](Platform::Scene&) {});
    Platform::LogCapture capture;
    Library* temporary = Library::instance();
    ASSERT_NE(temporary, nullptr);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Warning,
                                 "No instance of Definitions.Library, a temporary one is created."));
    EXPECT_TRUE(Library::isTemporaryInstance());
    EXPECT_EQ(temporary->GetGameObject()->Name, "Temp Instance of Definitions.Library");
    EXPECT_TRUE(temporary->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Library::InitCalls, 1);
    // A second request hands back the same temporary; neither the Init count nor the number of
    // objects goes up.
    EXPECT_EQ(Library::instance(), temporary);
    EXPECT_EQ(Library::InitCalls, 1);
    EXPECT_EQ(Scenes().FindObjectsOfType<Library>().size(), 1u);
    // Not marked to survive: a scene change takes it, and the next request makes a new one without Init.
    EXPECT_NE(temporary->GetGameObject()->GetScene(), &Scenes().PersistentScene());
    Scenes().LoadScene("B");
    Platform::Runtime::Current().StepFrame(1.0f / 60);
    Library* again = Library::instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Library::InitCalls, 1);
}

TEST_F(MonoSingletonTest, ASceneInstanceReachedBeforeItsCreationCallbackIsNotMarkedToSurvive) {
    // The requester's creation callback runs before the library's, as a scene built in that order does.
    struct Requester : Platform::Component {
        Library* Got = nullptr;
        void Awake() override { Got = Library::instance(); }
    };
    Requester* requester = nullptr;
    // Both objects have to exist before either callback runs; otherwise the requester would find
    // no library and get a temporary one. Init still runs once, although the component is reached
    // by instance() first and by its own callback later.
    Scenes().Register("A", [&](Platform::Scene&) {
        requester = Platform::GameObject::Create("requester")->AddComponent<Requester>();
        Platform::GameObject::Create("library")->AddComponent<Library>();
    });
    Platform::LogCapture capture;
    Scenes().LoadScene("A");
    ASSERT_NE(requester->Got, nullptr);
    EXPECT_EQ(requester->Got->GetGameObject()->Name, "library");
    EXPECT_FALSE(capture.Contains("a temporary one is created"));
    EXPECT_TRUE(requester->Got->GetGameObject()->IsAlive());
    EXPECT_NE(requester->Got->GetGameObject()->GetScene(), &Scenes().PersistentScene());
    EXPECT_EQ(Library::InitCalls, 1);
}

TEST_F(MonoSingletonTest, QuitClearsTheInstance) {
    Library* first = Library::instance();
    // Inactive objects are not found, so only a cleared instance leads to a new object.
    first->GetGameObject()->SetActive(false);
    EXPECT_EQ(Library::instance(), first);
    first->GetGameObject()->SetActive(true);
    Platform::Runtime::Current().Quit();
    first->GetGameObject()->SetActive(false);
    Library* second = Library::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The object made after quitting does not run Init again: quitting clears the pointer but not
    // the record that Init has run.
    EXPECT_EQ(Library::InitCalls, 1);
}

TEST_F(MonoSingletonTest, ACreationFailureIsLoggedAndAnswersNothing) {
    Platform::LogCapture capture;
    EXPECT_EQ(Broken::instance(), nullptr);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "Problem during the creation of Tests.Broken"));
    // The fixture resets only Library, and Broken has static state of its own.
    Broken::ResetForTests();
}
