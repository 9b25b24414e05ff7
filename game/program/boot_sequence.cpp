/*
 * Runs the steps before the first frame in a fixed order: command-line settings, content check,
 * device services, then the boot scene. Each step relies on the ones before it, since loading the
 * scene starts code that reads these settings. Begin returns 3 for failed content, 1 for a failed
 * start and 0 otherwise; after a 0 the start-up can still fail in later frames, which Failed
 * reports.
 */
#include "game/program/boot_sequence.h"

#include "game/architecture/definition_library.h"
#include "game/common/time_manager.h"
#include "game/definitions/content_check.h"
#include "game/program/boot_scene.h"
#include "game/program/bootstrap.h"
#include "game/world/floor_pickup_templates.h"
#include "platform/assets/asset_loader.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/persistence/data_folder.h"
#include "platform/services/dev_console.h"
#include "platform/services/local_ads_service.h"
#include "platform/services/local_link_opener.h"
#include "platform/services/local_notifications_service.h"
#include "platform/services/services.h"

namespace Scenes {

int BootSequence::Begin(const Architecture::Core::ProgramOptions& options) {
    using Architecture::Core::Bootstrap;
    // Comes first so that random draws in the later steps already follow the seed.
    if (options.Seed) Platform::Random::Seed(*options.Seed);
    if (options.DataDir) Platform::DataFolder::SetOverride(*options.DataDir);
    if (options.Offline) {
        // Bootstrap asks this service before the cloud login and remote settings, so offline runs
        // skip both. TimeManager has its own check and must be told separately.
        Platform::Services::Network().SetReachable(false);
        Architecture::Core::TimeManager::SetReachabilityCheck([] { return false; });
    }
    // Fail fast on content the game cannot run without.
    BootScene::PrepareDefinitions();
    // The check below asks the loader for templates, so they must exist by now. BootScene::Start
    // registers them again with the scenes.
    BootScene::RegisterTemplates();
    auto& loader = Platform::AssetLoader::Current();
    auto check = Definitions::ContentCheck::Run(Architecture::Core::DefinitionLibrary::instance()->Definitions(),
                                                [&loader](const std::string& key) { return loader.HasTemplate(key); });
    // Pickup problems join the same list, so one message reports everything.
    for (auto& problem : World::WorkshopBoosts::FloorPickupTemplates::Check())
        check.Missing.push_back(std::move(problem));
    if (!check.Passed()) {
        Platform::Log::Write(Platform::LogLevel::Error, check.Message());
        return 3;
    }
    PrepareLocalServices(options);
    if (options.Dev) Platform::DevConsole::Instance().Open();
    // Must precede the scene load, since the start-up reads this age when it reaches the age gate.
    Bootstrap::SetScriptedAge(options.Age);
    // Start does not wait, so a load that has not completed at once also gives null and ends here.
    if (!BootScene::Start()) {
        Platform::Log::Write(Platform::LogLevel::Error, "The boot scene could not be loaded.");
        return 1;
    }
    // The scene may exist although its start-up has already failed.
    return Failed() ? 1 : 0;
}

void BootSequence::PrepareLocalServices(const Architecture::Core::ProgramOptions& options) {
    // The pointer cast gives null for any other implementation of the service, which is then left
    // as it is. The same holds for ads and links below.
    if (auto* notifications = dynamic_cast<Platform::LocalNotificationsService*>(&Platform::Services::Notifications()))
        notifications->SetOpenedFrom(options.OpenedFromNotification);
    // In a window the player closes the ad and links reach the browser; headless runs only log them.
    if (auto* ads = dynamic_cast<Platform::LocalAdsService*>(&Platform::Services::Ads()))
        ads->SetWaitForClose(!options.Headless);
    if (auto* links = dynamic_cast<Platform::LocalLinkOpener*>(&Platform::Services::Links()))
        links->LaunchesBrowser = !options.Headless;
}

bool BootSequence::Failed() {
    return Architecture::Core::Bootstrap::Stage() == Architecture::Core::StartupStage::Failed;
}

}  // namespace Scenes
