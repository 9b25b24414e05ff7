// A returning player's start: a save that lost its tutorial flag, where the workshop's own progress
// tells a veteran from a new player, and a first start left at the age question.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/save_system.h"
#include "game/creatures/creature_factory.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/station_definition.h"
#include "game/program/bootstrap.h"
#include "game/screens/tutorial/tutorial_manager.h"
#include "game/vocabulary/game_constants.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "platform/core/log.h"
#include "platform/persistence/player_prefs.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

constexpr const char* SAVE = "Idle_Main_Save.qmv";
// SaveWithFlag looks for this exact text, value included, so it only matches a save written while
// the flag was true.
constexpr const char* FLAG = "\"World.Workshop_HasCompletedTutorial\":true";

// Flag is the raw text placed after the key, so a string value carries its own quotes; empty
// removes the key together with its value.
struct Case {
    const char* Name;
    std::string Flag;
    bool Progressed;
};

class ReturningPlayerScenario : public TestSupport::MainSceneFixture, public ::testing::WithParamInterface<Case> {
protected:
    // The second start plays the tutorial if it has one to play.
    bool PlaysTutorial() const override { return _secondStart; }
    UI::TutorialManager* Tutorial() const {
        return Platform::Runtime::Current().Scenes().FindObjectOfType<UI::TutorialManager>();
    }
    // Not const, unlike Tutorial(), because it goes through System<>() to read the save state.
    bool SavingBlocked() {
        using Architecture::Core::SaveSystem;
        return System<SaveSystem>().State() == SaveSystem::SaveState::Blocked;
    }
    // Saves the running game and writes `flag` in place of its tutorial flag (empty: drops it);
    // the quit saves nothing over it.
    void SaveWithFlag(const std::string& flag) {
        auto& saves = System<Architecture::Core::SaveSystem>();
        saves.Save();
        Step(2);
        // Blocking has to follow the save above, which must still reach the file that is read
        // next.
        saves.BlockSaving();
        std::string text = Data().Read(SAVE);
        const std::string saved(FLAG);
        const auto at = text.find(saved);
        // A fatal assertion in a void helper returns from the helper alone, which is why the test
        // checks HasFatalFailure() after the call.
        ASSERT_NE(at, std::string::npos);
        // If the flag ends the text, the index equals size(), where std::string yields a null
        // character, so this reads as last.
        const bool last = text[at + saved.size()] != ',';
        const std::string written =
            flag.empty() ? "" : "\"World.Workshop_HasCompletedTutorial\":" + flag + (last ? "" : ",");
        // A following comma is replaced along with the flag. With "yes", `KEY:true,"x":1` becomes
        // `KEY:"yes","x":1`; with an empty flag it becomes `"x":1`.
        text.replace(at, saved.size() + (last ? 0 : 1), written);
        Data().Write(SAVE, text);
    }

    bool _secondStart = false;
};

TEST_P(ReturningPlayerScenario, ASaveWithoutAReadableTutorialFlagIsAVeteransWhenTheWorkshopHasProgressed) {
    const Case& c = GetParam();
    // Set in every case, so the save holds the text to replace and a false value after the restart
    // cannot be left over from here.
    System<World::Workshop>().HasCompletedTutorial = true;
    if (c.Progressed) {
        const auto still =
            Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
                "EtherProductionStation");
        ASSERT_NE(System<World::WorldManager>().AddStructure({0, -1, 0}, still), nullptr);
        System<Creatures::CreatureManager>().AddCreature(Creatures::CreatureFactory::CreateNew(nullptr, nullptr));
    }
    SaveWithFlag(c.Flag);
    if (HasFatalFailure()) return;

    // PlaysTutorial() returns this member, so it must change before Restart() for the second start
    // to see it.
    _secondStart = true;
    // Created before the restart so that warnings logged during startup are captured.
    Platform::LogCapture log;
    ASSERT_TRUE(Restart());
    Step(2);
    EXPECT_EQ(System<World::Workshop>().HasCompletedTutorial, c.Progressed);
    EXPECT_EQ(Tutorial() != nullptr, !c.Progressed) << "the tutorial runs for a new player only";
    EXPECT_EQ(SavingBlocked(), !c.Progressed);
    EXPECT_EQ(log.Contains(Platform::LogLevel::Warning, "tutorial counts as completed"), c.Progressed);
}

// The names become part of the test names, so they must be unique and use only characters
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Flags, ReturningPlayerScenario,
                         ::testing::Values(Case{"WrongTypeWithProgress", "\"yes\"", true},
                                           Case{"MissingWithProgress", "", true},
                                           Case{"MissingWithNothingBuilt", "", false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

}  // namespace

namespace {

class QuitAtTheAgeGate : public TestSupport::MainSceneFixture {
protected:
    // The test starts the boot itself, so it can check the stage while the age question is still
    // open.
    bool AutoBoot() const override { return false; }
    std::optional<int> Age() const override { return _age; }
    // Empty stands for a question left unanswered.
    std::optional<int> _age;
};

TEST_F(QuitAtTheAgeGate, IsNoAnswerSoNothingIsKeptAndTheNextStartAsksAgain) {
    StartBoot(120);
    ASSERT_EQ(Architecture::Core::Bootstrap::Stage(), Architecture::Core::StartupStage::AtAgeGate);
    // The player quits at the question; the next time they answer 30.
    _age = 30;
    ASSERT_TRUE(Restart());
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(Architecture::Core::GameConstants::HASKASKEDFORAGE, 0), 1);
    // The default of -1 tells a missing key from a stored 0, so only a kept answer passes.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(Architecture::Core::GameConstants::ISUNDERAGE, -1), 0)
        << "the age was asked and kept";
}

}  // namespace
