/*
 * Shared test support: a resolver that serves definition records from memory, and a base fixture
 * that resets the runtime and static state around each case.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/definitions/core_definition.h"
#include "platform/assets/asset_loader.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

namespace RecordTests {

// Records by id, sprites as placeholders that carry their names.
class MapResolver : public Definitions::IDefinitionResolver {
public:
    // An unknown id gives null and does not throw.
    std::shared_ptr<Definitions::CoreDefinition> ResolveDefinition(std::int64_t id) const override {
        auto it = Records.find(id);
        return it == Records.end() ? nullptr : it->second;
    }
    std::shared_ptr<const Platform::Sprite> ResolveSprite(const std::string& name) const override {
        return Platform::AssetLoader::MakePlaceholder(name);
    }

    // Returns the typed pointer, so a test can go on changing the stored record. A repeated id
    // replaces the earlier entry.
    template <class T>
    std::shared_ptr<T> Add(std::int64_t id, const std::string& asset = {}) {
        auto record = std::make_shared<T>();
        record->InternalIdentifier = id;
        record->AssetName = asset;
        Records[id] = record;
        return record;
    }

    // Ordered, so iteration goes by ascending id.
    std::map<std::int64_t, std::shared_ptr<Definitions::CoreDefinition>> Records;
};

// Every case starts from fresh static holders.
class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
    }
    // Resets again, so that state does not reach later tests without this fixture.
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
    }
};

}  // namespace RecordTests
