/*
 * Builds the game's engine from nothing and checks which systems it registers, in what order, and
 * how they are found again. The first call to Engine::Interface() does the registration, and later
 * calls return the existing engine. The fixture therefore resets the runtime and all static state
 * around the test, or no registration would be left to observe.
 */
#include <gtest/gtest.h>

#include "game/architecture/engine.h"
#include "game/architecture/i_persistent.h"
#include "game/common/i_tick.h"
#include "game/world/workshop.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

using namespace Architecture;

namespace {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
    }
    // The same two resets again, so the engine created here is not carried into a following test.
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
    }
};

}  // namespace

TEST_F(EngineTest, RegistersTheTwelveSystemsInOrderWithTheirLogLines) {
    // Must exist before the first Interface() call, because the registration lines are written
    // during it.
    Platform::LogCapture capture;
    Engine::Interface();
    const std::vector<std::string> names = {
        "Architecture.Core.SaveSystem", "Architecture.Core.SceneLoader", "World.Workshop",
        "World.WorkshopRewardManager",  "World.WorldManager",            "Inventory.InventoryManager",
        "Creatures.CreatureTextureManager", "Creatures.CreatureManager", "Inventory.RecipeManager",
        "Mailbox.MailboxManager",       "World.ChallengeManager",        "Architecture.Core.TickManager"};
    std::vector<std::string> expected = {"[IArchitecture] Validating Architecture"};
    for (const auto& n : names) {
        expected.push_back("[IArchitecture] Attempting to register System " + n);
        expected.push_back("[IArchitecture] Initialising System " + n);
        expected.push_back("[IArchitecture] Successfully registered System " + n);
    }
    // The whole log is compared, one opening line and three for each of twelve systems, 37 in all.
    // An extra line or a swapped pair fails the test.
    EXPECT_EQ(capture.Lines(), expected);

    std::vector<std::string> persistentOrder;
    // The persistent systems come back in registration order. The cast goes sideways from one
    // interface to another, which works because both belong to the same object.
    for (auto* p : Engine::Interface()->GetSystemsOfType<IPersistent>())
        persistentOrder.push_back(std::string(dynamic_cast<ITypeNamed*>(p)->GetTypeFullName()));
    EXPECT_EQ(persistentOrder,
              (std::vector<std::string>{"World.Workshop", "World.WorkshopRewardManager", "World.WorldManager",
                                        "Inventory.InventoryManager", "Creatures.CreatureTextureManager",
                                        "Creatures.CreatureManager", "Inventory.RecipeManager",
                                        "Mailbox.MailboxManager", "World.ChallengeManager"}));
    EXPECT_EQ(Engine::Interface()->GetSystemsOfType<ITick>().size(), 3u);
    EXPECT_NE(Engine::Interface()->GetSystem<World::Workshop>(), nullptr);
    // GetSystem matches the concrete type only, so a base class or an interface gives null.
    // GetSystemsOfType is the call that accepts interfaces.
    EXPECT_EQ(Engine::Interface()->GetSystem<ASystem>(), nullptr);
    EXPECT_EQ(Engine::Interface()->GetSystem<IPersistent>(), nullptr);
}
