#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/definitions/core_definition.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/save_serializer.h"
#include "platform/runtime/runtime.h"
#include "platform/services/fakes/fake_analytics_service.h"
#include "platform/services/services.h"

namespace TestSupport {

// A clean engine over a temporary save file, a manual clock at UTC and collected analytics.
// Records added before Start() are the content the systems see.
class SystemsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a record to the content; ids must be unique.
    template <class T>
    std::shared_ptr<T> Add(std::int64_t id, const std::string& assetName) {
        auto record = std::make_shared<T>();
        record->InternalIdentifier = id;
        record->AssetName = assetName;
        record->DisplayName = assetName;
        AddRecord(record);
        return record;
    }
    void AddRecord(const std::shared_ptr<Definitions::CoreDefinition>& record);
    void InstallContent();
    void InstallServices();

    // Builds the container (every system initialised) over the content added so far.
    void Start();
    // Saves every persistent system into the file and writes it out.
    void SaveAll();
    // A fresh container that loads every persistent system from the file, as a later run does.
    void Restart();
    void LoadAll();

    template <class T>
    T& System() {
        return *Architecture::Engine::Interface()->GetSystem<T>();
    }

    Platform::SaveFileSettings Settings() const { return _settings; }
    // The stored value of one key of a system, for checks of the file's contents.
    std::optional<Platform::Json> Stored(std::string_view typeName, const std::string& key) const;
    // The key names of one system in the written file, in file order.
    std::vector<std::string> StoredKeysOf(std::string_view typeName) const;

    std::filesystem::path _folder;
    Platform::SaveFileSettings _settings;
    std::unique_ptr<Platform::ManualClock> _clock;
    std::shared_ptr<Platform::FakeAnalyticsService> _analytics;
    std::vector<std::shared_ptr<Definitions::CoreDefinition>> _records;
};

}  // namespace TestSupport
