/*
 * Builds the engine's container from a clean state and checks which systems it registers, in what
 * order and with which log lines. The first call to Engine::Interface does the registering, and
 * later calls give the container already built. The same container is then queried by interface
 * and by concrete type. Adding, removing or moving a system means changing the name lists here as
 * well.
 */
#include <gtest/gtest.h>

#include "game/architecture/engine.h"
#include "game/vocabulary/i_persistent.h"
#include "game/vocabulary/i_tick.h"
#include "game/world/workshop.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

using namespace Architecture;

namespace {

// Resets on both sides of the test, so a container left by an earlier test is not reused and none
// is left for a later one. Without this the first Interface call might register nothing and log
// nothing.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
    }
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
    }
};

}  // namespace

TEST_F(EngineTest, RegistersTheTwelveSystemsInOrderWithTheirLogLines) {
    // Has to exist before the first Interface call, since the lines are logged during that call.
    Platform::LogCapture capture;
    Engine::Interface();
    const std::vector<std::string> names = {"Architecture.Core.SaveSystem",
                                            "Architecture.Core.SceneLoader",
                                            "World.Workshop",
                                            "World.WorkshopRewardManager",
                                            "World.WorldManager",
                                            "Inventory.InventoryManager",
                                            "Creatures.CreatureTextureManager",
                                            "Creatures.CreatureManager",
                                            "Inventory.RecipeManager",
                                            "Mailbox.MailboxManager",
                                            "World.ChallengeManager",
                                            "Architecture.Core.TickManager"};
    // One opening line and three for each of the twelve systems make 37 lines. A system is
    // registered completely before the next one is attempted.
    std::vector<std::string> expected = {"[IArchitecture] Validating Architecture"};
    for (const auto& n : names) {
        expected.push_back("[IArchitecture] Attempting to register System " + n);
        expected.push_back("[IArchitecture] Initialising System " + n);
        expected.push_back("[IArchitecture] Successfully registered System " + n);
    }
    // Systems may log while they initialise; the container's own lines keep their order.
    std::vector<std::string> containerLines;
    // A find from the back limited to position 0 is a "starts with" test.
    for (const auto& line : capture.Lines())
        if (line.rfind("[IArchitecture]", 0) == 0) containerLines.push_back(line);
    EXPECT_EQ(containerLines, expected);

    std::vector<std::string> persistentOrder;
    // The order is that of registration, without SaveSystem, SceneLoader and TickManager. The cast
    // crosses from one interface to another of the same object, to get at its name.
    for (auto* p : Engine::Interface()->GetSystemsOfType<IPersistent>())
        persistentOrder.push_back(std::string(dynamic_cast<ITypeNamed*>(p)->GetTypeFullName()));
    EXPECT_EQ(persistentOrder,
              (std::vector<std::string>{"World.Workshop", "World.WorkshopRewardManager", "World.WorldManager",
                                        "Inventory.InventoryManager", "Creatures.CreatureTextureManager",
                                        "Creatures.CreatureManager", "Inventory.RecipeManager",
                                        "Mailbox.MailboxManager", "World.ChallengeManager"}));
    EXPECT_EQ(Engine::Interface()->GetSystemsOfType<ITick>().size(), 3u);
    EXPECT_NE(Engine::Interface()->GetSystem<World::Workshop>(), nullptr);
    // GetSystem does not find a system by its base class or interface, although registered systems
    // implement IPersistent; GetSystemsOfType is the call for that.
    EXPECT_EQ(Engine::Interface()->GetSystem<ASystem>(), nullptr);
    EXPECT_EQ(Engine::Interface()->GetSystem<IPersistent>(), nullptr);
}
