#include "game/program/bootstrap.h"

#include <exception>
#include <memory>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/architecture/ads_privacy.h"
#include "game/architecture/backend/backend.h"
#include "game/architecture/engine.h"
#include "game/architecture/notification_manager.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/save_on_quit.h"
#include "game/architecture/save_system.h"
#include "game/architecture/scene_loader.h"
#include "game/common/coroutine_runner.h"
#include "game/common/debug_log.h"
#include "game/common/tick_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/screen_opener.h"
#include "game/vocabulary/game_constants.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/player_prefs.h"
#include "platform/runtime/runtime.h"
#include "platform/services/services.h"

namespace Architecture::Core {

namespace {
using Extensions::DebugLog;
}  // namespace

::Architecture::IArchitecture* Bootstrap::GetArchitecture() const { return ::Architecture::Engine::Interface(); }

void Bootstrap::RegisterReset() {
    static const bool registered = (Platform::StaticResets::Register([] { ResetForTests(); }), true);
    (void)registered;
}

void Bootstrap::ResetForTests() {
    _scriptedAge.reset();
    _stage = StartupStage::NotStarted;
    _failure.clear();
}

void Bootstrap::Fail(const std::string& message) {
    _stage = StartupStage::Failed;
    _failure = message;
    Platform::Log::Write(Platform::LogLevel::Error, message);
}

void Bootstrap::Awake() {
    RegisterReset();
    _stage = StartupStage::Booting;
    auto& runtime = Platform::Runtime::Current();
    runtime.TargetFrameRate = TARGET_FRAME_RATE;
    runtime.ScreenSleepDisabled = true;
    _cheats.RegisterCheats();
    ScreenManager::ViewManager::InitialiseManager();
    RemoteConfig::InitialiseDefaults();
    BootRoutine().Forget("start-up");
}

Platform::Task<void> Bootstrap::BootRoutine() {
    Platform::Ref<Bootstrap> self(this);
    co_await Backend::Initialise();
    if (Platform::Services::Network().IsReachable()) {
        co_await Backend::LoginToCloud();
        co_await RemoteConfig::LoadConfigs();
        if (Platform::PlayerPrefs::GetInt(GameConstants::ALLOWSANALYTICS, 0) == 1)
            Platform::Services::Analytics().StartDataCollection();
    }
    if (!self) co_return;
    CoroutineRunner::RunCoroutine(PerformLegislationAndStart());
    // The container comes after the remote settings, so every system starts from their final values.
    ::Architecture::Engine::ValidateArchitecture();
}

Platform::Routine Bootstrap::PerformLegislationAndStart() {
    Platform::Ref<Bootstrap> self(this);
    NotificationManager::instance()->Initialise();
    co_await NotificationManager::instance()->RequestPermission();
    // The permission may be answered at once; the later steps need the container.
    while (!::Architecture::Engine::Exists()) co_await Platform::NextFrame();
    if (!self) co_return;

    if (Platform::PlayerPrefs::GetInt(GameConstants::HASKASKEDFORAGE, 0) <= 0) {
        if (!AgeManager) {
            Fail("The age gate is missing from the boot scene.");
            co_return;
        }
        _stage = StartupStage::AtAgeGate;
        Platform::Ref<Ads::AgeGateManager> gate = AgeManager;
        auto answered = std::make_shared<bool>(false);
        const int listener = gate->OnConfirmed.AddListener([self, answered](int age) {
            *answered = true;
            if (self) self->SetAdsAge(age);
        });
        const Platform::RoutineHandle open = gate->StartCoroutine(gate->OpenAndAwaitClose());
        AskAge();
        co_await Platform::WaitForRoutine(open);
        if (gate) gate->OnConfirmed.RemoveListener(listener);
        // Quitting or closing the window also ends the wait: that is no answer, so nothing is kept
        // and the next start asks again.
        if (!*answered) co_return;
        Platform::PlayerPrefs::SetInt(GameConstants::HASKASKEDFORAGE, 1);
        Platform::PlayerPrefs::Save();
        _stage = StartupStage::Booting;
    }

    // Before it starts, the ads service hears the stored age and consent choices (AdManager does it).
    if (auto& ads = ::Architecture::Engine::AdManager) ads->Initialise();
    co_await Platform::EndOfFrame();
    _stage = StartupStage::Loading;
    if (!self) co_return;
    BeginGame(LoadIntoMainGame, MainSceneName).Forget("start-up");
}

void Bootstrap::AskAge() {
    if (!_scriptedAge) {
        Platform::Log::Write(Platform::LogLevel::Info, "Waiting for the player's age.");
        return;
    }
    // Typed into the dialog and confirmed, as a player would.
    if (AgeManager->InputField) AgeManager->InputField->SetText(std::to_string(*_scriptedAge));
    AgeManager->Close();
    if (AgeManager->IsOpen())
        Platform::Log::Write(Platform::LogLevel::Warning, "The scripted age " + std::to_string(*_scriptedAge) +
                                                              " is not a valid age; the gate waits.");
}

void Bootstrap::SetAdsAge(int age) {
    // The metadata, "TRACKING_ALLOWSANALYTICS" and "ISUNDERAGE" (kept so later starts limit the ads
    // again), and the log line.
    Ads::AdsPrivacy::SetAdsAge(age);
}

Platform::Task<void> Bootstrap::BeginGame(bool loadIntoMainGame, std::string mainScene) {
    // The boot scene goes away with the main scene's load, so nothing here touches the component.
    auto* architecture = ::Architecture::Engine::Interface();
    auto* saveSystem = architecture->GetSystem<SaveSystem>();
    bool loaded = false;
    try {
        loaded = co_await saveSystem->Load();
    } catch (const std::exception& e) {
        DebugLog::LogError<SaveSystem>(std::string("Loading the save failed: ") + e.what());
    }
    if (loaded) {
        SaveOnQuit::KeepSavingAfterLoad();
    } else {
        // Whatever the systems hold now must never replace the player's stored progress.
        saveSystem->BlockSaving();
        DebugLog::LogError<SaveSystem>("The save could not be loaded; this run will not save.");
    }

    if (loadIntoMainGame) {
        std::exception_ptr failure;
        try {
            co_await architecture->GetSystem<SceneLoader>()->LoadAndActivateSceneAsync(mainScene,
                                                                                       Platform::LoadSceneMode::Single);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                Fail(e.what());
            }
            co_return;
        }  // A screen named in the scene's data that it does not hold would open nothing when asked.
        if (const auto missing = UI::ScreenOpener::Unregistered(); !missing.empty()) {
            Fail(fmt::format("The main scene holds no screen named {0}.", fmt::join(missing, ", ")));
            co_return;
        }
    }
    architecture->GetSystem<TickManager>()->Begin();
    _stage = StartupStage::Running;
}

}  // namespace Architecture::Core
