/*
 * Checks that SystemUpdateManager, a component, passes the runtime's fixed, normal and late
 * updates on to the updatable systems of its architecture. A small test architecture registers one
 * such system in Init, and the systems write each moment into a shared list. The set of systems is
 * settled by the first frame, so one added afterwards hears nothing.
 */
#include "game/architecture/system_update_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/architecture/a_system.h"
#include "game/architecture/architecture.h"
#include "game/architecture/engine.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

using namespace Architecture;

namespace {

// Shared by all systems here and not part of the fixture, so SetUp has to clear it.
std::vector<std::string> calls;

class UpdateArch : public ::Architecture::Architecture<UpdateArch> {
protected:
    friend class ::Architecture::Architecture<UpdateArch>;
    void Init() override;
};

class Updatable : public ASystem, public ICanBeUpdated {
public:
    IDLE_TYPE_NAME("Tests.Updatable")
    explicit Updatable(std::string tag = "u") : Tag(std::move(tag)) {}
    void Initialise() override {}
    void OnUpdate() override { calls.push_back(Tag + ":update"); }
    void OnFixedUpdate() override { calls.push_back(Tag + ":fixed"); }
    void OnLateUpdate() override { calls.push_back(Tag + ":late"); }
    std::string Tag;
};

// A type of its own with its own tag, so any forwarded call would show up as a late-registered
// entry.
class LateUpdatable : public Updatable {
public:
    IDLE_TYPE_NAME("Tests.LateUpdatable")
    LateUpdatable() : Updatable("late-registered") {}
};

void UpdateArch::Init() { AddSystem(std::make_unique<Updatable>()); }

class TestUpdateManager : public SystemUpdateManager {
public:
    // Points the manager at the test architecture; the plain manager in the last test is checked
    // against Engine.
    IArchitecture* GetArchitecture() const override { return UpdateArch::Interface(); }
};

class SystemUpdateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        UpdateArch::ResetForTests();
        calls.clear();
    }
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        UpdateArch::ResetForTests();
    }
};

}  // namespace

TEST_F(SystemUpdateManagerTest, ForwardsEachMomentToTheSystemsKnownBeforeItsFirstFrame) {
    auto& runtime = Platform::Runtime::Current();
    // Equal to the frame step below, so each frame is expected to hold exactly one fixed update,
    // ahead of the normal and late ones.
    runtime.FixedDeltaTime = 1.0f / 60;
    Platform::GameObject::Create("updates")->AddComponent<TestUpdateManager>();
    runtime.StepFrame(1.0f / 60);
    // Registered after the first frame: never forwarded.
    UpdateArch::Instance()->AddSystem(std::make_unique<LateUpdatable>());
    runtime.StepFrame(1.0f / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"u:fixed", "u:update", "u:late", "u:fixed", "u:update", "u:late"}));
}

TEST_F(SystemUpdateManagerTest, TheGameHasNothingToForward) {
    Platform::GameObject::Create("updates")->AddComponent<SystemUpdateManager>();
    Platform::Runtime::Current().StepFrame(1.0f / 60);
    EXPECT_TRUE(Engine::Interface()->GetSystemsOfType<ICanBeUpdated>().empty());
    EXPECT_TRUE(calls.empty());
}
