/*
 * Applies the program options, checks the content and starts the boot scene, returning an exit
 * code. The order matters: seed, data folder and offline state are set before the definition
 * library is prepared and its content checked, and the scripted age before Start builds Bootstrap.
 * Code 3 means the content check failed, 1 that the boot scene did not load or start-up has
 * already failed, and 0 success.
 */
#include "game/scenes/boot_sequence.h"

#include "game/architecture/bootstrap.h"
#include "game/architecture/definition_library.h"
#include "game/common/time_manager.h"
#include "game/definitions/content_check.h"
#include "game/scenes/boot_scene.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/data_folder.h"
#include "platform/services/dev_console.h"
#include "platform/services/services.h"

namespace Scenes {

int BootSequence::Begin(const Architecture::Core::ProgramOptions& options) {
    using Architecture::Core::Bootstrap;
    if (options.Seed) Platform::Random::Seed(*options.Seed);
    if (options.DataDir) Platform::DataFolder::SetOverride(*options.DataDir);
    if (options.Offline) {
        Platform::Services::Network().SetReachable(false);
        // TimeManager is given its own check, apart from the network service's flag, so both have
        // to be set for offline play.
        Architecture::Core::TimeManager::SetReachabilityCheck([] { return false; });
    }
    // Fail fast on content the game cannot run without.
    BootScene::PrepareDefinitions();
    const auto check =
        Definitions::ContentCheck::Run(Architecture::Core::DefinitionLibrary::instance()->Definitions());
    if (!check.Passed()) {
        Platform::Log::Write(Platform::LogLevel::Error, check.Message());
        return 3;
    }
    SetWindow(!options.Headless);
    if (options.Dev) Platform::DevConsole::Instance().Open();
    Bootstrap::SetScriptedAge(options.Age);
    if (!BootScene::Start()) {
        Platform::Log::Write(Platform::LogLevel::Error, "The boot scene could not be loaded.");
        return 1;
    }
    return Failed() ? 1 : 0;
}

void BootSequence::SetWindow(bool window) {
    // A static initialiser runs once, so repeated calls register a single reset; the comma
    // expression supplies the bool.
    static const bool registered = (Platform::StaticResets::Register([] { _window = false; }), true);
    (void)registered;
    _window = window;
}

bool BootSequence::Failed() { return Architecture::Core::Bootstrap::Stage() == Architecture::Core::StartupStage::Failed; }

}  // namespace Scenes
