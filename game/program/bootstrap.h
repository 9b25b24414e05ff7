#pragma once

#include <optional>
#include <string>

#include "game/architecture/age_gate_manager.h"
#include "game/architecture/i_system.h"
#include "game/world/cheats.h"
#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"

namespace Architecture::Core {

// Where the start-up stands; the program loop reads it to report a start that failed.
enum class StartupStage { NotStarted, Booting, AtAgeGate, Loading, Running, Failed };

// The boot scene's one component: prepares the process and runs the start-up, from the cloud
// services to the main scene and the clock.
class Bootstrap : public Platform::Component, public ::Architecture::ICanGetSystem {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Core.Bootstrap";
    static constexpr const char* MAIN_SCENE = "MainScene";
    static constexpr int TARGET_FRAME_RATE = 60;

    bool LoadIntoMainGame = true;
    // The scene the start-up ends in.
    std::string MainSceneName = MAIN_SCENE;
    Platform::Ref<Ads::AgeGateManager> AgeManager;

    ::Architecture::IArchitecture* GetArchitecture() const override;

    Platform::Task<void> BootRoutine();
    Platform::Routine PerformLegislationAndStart();
    void SetAdsAge(int age);
    // Loads the save, then the main scene when asked, then starts the clock.
    static Platform::Task<void> BeginGame(bool loadIntoMainGame, std::string mainScene = MAIN_SCENE);

    // With no player to ask (a headless run), the age gate is answered with this age, typed into
    // the dialog as a player would. None: the gate waits.
    static void SetScriptedAge(std::optional<int> age) { _scriptedAge = age; }

    static StartupStage Stage() { return _stage; }
    // What stopped the start-up, for the fatal message.
    static const std::string& FailureMessage() { return _failure; }
    static void ResetForTests();

    std::string TypeName() const override { return "Bootstrap"; }

protected:
    void Awake() override;

private:
    void AskAge();
    static void Fail(const std::string& message);
    static void RegisterReset();

    World::Cheats _cheats;
    static inline std::optional<int> _scriptedAge;
    static inline StartupStage _stage = StartupStage::NotStarted;
    static inline std::string _failure;
};

}  // namespace Architecture::Core
