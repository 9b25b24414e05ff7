/*
 * Drives TickManager through a small architecture of recording systems and checks who is ticked,
 * in what order and on which frame. Begin starts the second and minute passes, which tick the
 * systems one at a time, spread over frame ends. The handlers append their name and the frame to
 * the shared list ticks, and the tests read that list after stepping the runtime. The fixture
 * resets runtime, statics and architecture, since their state would otherwise outlive a test.
 */
#include "game/common/tick_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/architecture/architecture.h"
#include "game/architecture/engine.h"
#include "game/common/coroutine_runner.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

using namespace Architecture;
using ::Architecture::Core::CoroutineRunner;
using ::Architecture::Core::TickManager;

namespace {

struct Tick {
    std::string What;
    std::int64_t Frame;
    bool operator==(const Tick&) const = default;
};
// Lets a failed comparison print as Workshop:second@63 instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Tick& t) { return os << t.What << "@" << t.Frame; }

// The systems are built inside TickArch, so they share these globals with the tests; SetUp resets
// both.
std::vector<Tick> ticks;
bool recipeThrows = false;

template <int N>
class Ticker : public ASystem, public ITick {
public:
    static constexpr const char* NAMES[] = {"Workshop", "RecipeManager", "ChallengeManager"};
    static constexpr std::string_view TypeFullName = NAMES[N];
    std::string_view GetTypeFullName() const override { return TypeFullName; }
    void Initialise() override {}
    void OnSecondTick() override { Record("second"); }
    void OnMinuteTick() override { Record("minute"); }

private:
    void Record(const char* kind) {
        ticks.push_back({std::string(NAMES[N]) + ":" + kind, Platform::Runtime::Current().FrameCount()});
        // Throws after recording, so a failing tick still counts in ticks. Just the second tick of
        // RecipeManager fails, not its minute tick.
        if (N == 1 && recipeThrows && kind[0] == 's') throw std::runtime_error("recipe broke");
    }
};

// Not ticked: registered after the clock.
class LateTicker : public Ticker<0> {
public:
    // Its records would still carry the name Workshop, taken from Ticker<0>, so a wrongly ticked
    // LateTicker would show as extra Workshop entries.
    IDLE_TYPE_NAME("Tests.LateTicker")
};

class TickArch : public ::Architecture::Architecture<TickArch> {
protected:
    friend class ::Architecture::Architecture<TickArch>;
    // The order here is the tick order, and the TickManager has to come after the systems it is to
    // tick.
    void Init() override {
        AddSystem(std::make_unique<Ticker<0>>());
        AddSystem(std::make_unique<Ticker<1>>());
        AddSystem(std::make_unique<Ticker<2>>());
        AddSystem(std::make_unique<TickManager>());
        AddSystem(std::make_unique<LateTicker>());
    }
};

class TickManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        TickArch::ResetForTests();
        ticks.clear();
        recipeThrows = false;
    }
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        TickArch::ResetForTests();
    }
    static TickManager* Clock() { return TickArch::Interface()->GetSystem<TickManager>(); }
    static std::vector<Tick> Of(const std::string& suffix) {
        std::vector<Tick> out;
        for (const auto& t : ticks)
            if (t.What.ends_with(suffix)) out.push_back(t);
        return out;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Platform::Runtime::Current().StepFrame(1.0f / 60);
    }
};

}  // namespace

TEST_F(TickManagerTest, TheGameTicksWorkshopThenRecipesThenChallenges) {
    std::vector<std::string> names;
    // This asks the game's Engine, not TickArch. The cast goes sideways from ITick to ITypeNamed,
    // so a tickable has to implement both.
    for (ITick* t : Engine::Interface()->GetSystem<TickManager>()->Tickables())
        names.emplace_back(dynamic_cast<ITypeNamed*>(t)->GetTypeFullName());
    EXPECT_EQ(names, (std::vector<std::string>{"World.Workshop", "Inventory.RecipeManager", "World.ChallengeManager"}));
}

TEST_F(TickManagerTest, NothingIsTickedBeforeBegin) {
    Clock();
    Frames(200);
    EXPECT_TRUE(ticks.empty());
}

// A later pass ticks two systems in its first frame: the wait ends during frame 63, and that
// frame's end already brings the next system. The pass is over at the end of frame 65, and 65 + 60
// gives 125 for the next.
TEST_F(TickManagerTest, OneSystemPerFrameEndThenOneSecond) {
    Clock()->Begin();
    Frames(130);
    // Begin runs the first step at once (frame 0); then one system per frame end; after the third the
    // routine waits one second from frame 3, so the next pass starts on frame 63.
    EXPECT_EQ(Of(":second"), (std::vector<Tick>{{"Workshop:second", 0},
                                                {"RecipeManager:second", 1},
                                                {"ChallengeManager:second", 2},
                                                {"Workshop:second", 63},
                                                {"RecipeManager:second", 63},
                                                {"ChallengeManager:second", 64},
                                                {"Workshop:second", 125},
                                                {"RecipeManager:second", 125},
                                                {"ChallengeManager:second", 126}}));
    EXPECT_EQ(Of(":minute"),
              (std::vector<Tick>{{"Workshop:minute", 0}, {"RecipeManager:minute", 1}, {"ChallengeManager:minute", 2}}));
    EXPECT_EQ(CoroutineRunner::Host()->Name, "CoroutineRunner");
}

TEST_F(TickManagerTest, MinuteTickRunsOnItsOwnPeriod) {
    Clock()->Begin();
    Platform::Runtime::Current().StepSeconds(125);
    const auto minutes = Of(":minute");
    // Passes start at frames 0, 3603 and 7205, and 125 seconds are 7500 frames, so three passes of
    // three systems make nine.
    ASSERT_EQ(minutes.size(), 9u);
    EXPECT_EQ(minutes[3], (Tick{"Workshop:minute", 3 + 3600}));
    EXPECT_EQ(minutes[6], (Tick{"Workshop:minute", 3 + 3600 + 2 + 3600}));
    EXPECT_GT(Of(":second").size(), minutes.size() * 10);
}

TEST_F(TickManagerTest, AThrowingHandlerIsLoggedAndTheClockGoesOn) {
    recipeThrows = true;
    Platform::LogCapture capture;
    Clock()->Begin();
    Frames(130);
    EXPECT_EQ(Of(":second").size(), 9u);
    EXPECT_EQ(Of("ChallengeManager:second").size(), 3u);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Exception, "TickManager ---> recipe broke"));
}

TEST_F(TickManagerTest, RoutinesEndWhenTheClockSystemGoes) {
    Clock()->Begin();
    Frames(2);
    TickArch::ResetForTests();
    const auto before = ticks.size();
    // Long enough for passes at frames 63, 125 and 187, had the routines survived.
    Frames(200);
    EXPECT_EQ(ticks.size(), before);
}

TEST_F(TickManagerTest, SceneChangesDoNotStopTheTicks) {
    auto& scenes = Platform::Runtime::Current().Scenes();
    scenes.Register("A", [](Platform::Scene&) {});
    scenes.Register("B", [](Platform::Scene&) {});
    scenes.LoadScene("A");
    Clock()->Begin();
    Frames(10);
    scenes.LoadScene("B");
    Frames(120);
    // Frames 0, 63 and 125, just as without the scene change, which falls within the first
    // one-second wait.
    EXPECT_EQ(Of("Workshop:second").size(), 3u);
}
