#include "game/support/systems_fixture.h"

#include <unistd.h>
#include <atomic>

#include "game/architecture/definition_library.h"
#include "game/architecture/save_system.h"
#include "game/common/time_manager.h"
#include "game/support/test_records.h"
#include "game/vocabulary/i_persistent.h"
#include "platform/persistence/data_folder.h"

namespace TestSupport {

namespace {

// The process id keeps parallel test processes apart and the counter separates tests within one
// process. Removing the folder first clears what an earlier process with the same id may have
// left.
std::filesystem::path NewFolder() {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("idle-systems-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

void SystemsFixture::SetUp() {
    // The runtime goes before the static holders here, in TearDown and in Restart, so its objects
    // are gone when the statics start again.
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
    _records.clear();
    _folder = NewFolder();
    Platform::DataFolder::SetOverride(_folder.string());
    _clock = std::make_unique<Platform::ManualClock>(Platform::MakeUtc(2026, 3, 1, 12, 0, 0));
    // A fixed seed makes random results repeat from run to run.
    Platform::Random::Seed(7);
    InstallServices();
}

void SystemsFixture::InstallServices() {
    _clock->Install();
    Platform::Clock::SetLocalOffset(std::chrono::minutes(0));
    // Every call makes a new fake, so after Restart `_analytics` holds only the later run's
    // events.
    _analytics = std::make_shared<Platform::FakeAnalyticsService>();
    _analytics->StartDataCollection();
    Platform::Services::SetAnalytics(_analytics);
    Architecture::Core::RemoteConfig::InitialiseDefaults();
}

void SystemsFixture::TearDown() {
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
    // Detaches the manual clock while the fixture still owns it.
    Platform::Clock::Reset();
    std::error_code ignored;
    // The error code overload keeps a failed clean-up from throwing out of TearDown.
    std::filesystem::remove_all(_folder, ignored);
}

void SystemsFixture::AddRecord(const std::shared_ptr<Definitions::CoreDefinition>& record) {
    _records.push_back(record);
}

void SystemsFixture::InstallContent() { InstallTestRecords(_records); }

void SystemsFixture::Start() {
    // Content has to be in the library before the container is built, because the systems
    // initialise over it.
    InstallContent();
    Architecture::Engine::Interface();
    _settings = System<Architecture::Core::SaveSystem>().Settings();
}

void SystemsFixture::SaveAll() {
    System<Architecture::Core::SaveSystem>().Save();
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(Platform::SaveSerializer::FileExists(_settings));
}

void SystemsFixture::Restart() {
    // A later run: every static holder starts again, the file stays, the clock keeps its time.
    const auto now = _clock->Now();
    const auto offset = Platform::Clock::LocalOffset();
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
    Platform::DataFolder::SetOverride(_folder.string());
    _clock = std::make_unique<Platform::ManualClock>(now);
    InstallServices();
    // InstallServices sets the offset to zero, so the one read before the reset is put back here.
    Platform::Clock::SetLocalOffset(offset);
    Start();
}

void SystemsFixture::LoadAll() {
    // Cached before the loop, so the systems read their values from the cached file.
    Platform::SaveSerializer::CacheFile(_settings);
    for (auto* persistent : Architecture::Engine::Interface()->GetSystemsOfType<Architecture::IPersistent>())
        persistent->Load(_settings);
}

std::optional<Platform::Json> SystemsFixture::Stored(std::string_view typeName, const std::string& key) const {
    return Platform::SaveSerializer::LoadJson(std::string(typeName) + "_" + key, _settings);
}

std::vector<std::string> SystemsFixture::StoredKeysOf(std::string_view typeName) const {
    std::vector<std::string> keys;
    // No written file gives an empty list, not a failure.
    auto bytes = Platform::SaveSerializer::LoadRawBytes(_settings);
    if (!bytes) return keys;
    // With exceptions turned off, broken text parses to a discarded value, which is not an object
    // and so also ends in an empty list.
    const auto document = Platform::Json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!document.is_object()) return keys;
    // The underscore belongs to the prefix: for type "Foo", the key "Foo_Gold" gives "Gold", while
    // "FooBar_Gold" does not match.
    const std::string prefix = std::string(typeName) + "_";
    for (const auto& [key, value] : document.items())
        if (key.rfind(prefix, 0) == 0) keys.push_back(key.substr(prefix.size()));
    return keys;
}

}  // namespace TestSupport
