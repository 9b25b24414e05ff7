#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/definitions/core_definition.h"
#include "game/definitions/definition_factory.h"
#include "game/definitions/definition_kinds.h"
#include "platform/assets/asset_loader.h"

namespace RecordTests {

// The content of the content folder (the shipped one unless a test points the folder elsewhere),
// loaded in two passes like the game: every record by kind, then its fields. A record that cannot
// be read fails the test, or with `tolerateErrors` is dropped and its error kept in Errors.
class ShippedContent : public Definitions::IDefinitionResolver {
public:
    explicit ShippedContent(bool tolerateErrors = false) {
        Definitions::RegisterDefinitionKinds();
        Raw = Platform::AssetLoader::Current().DefinitionsByLabel("Definitions");
        for (const auto& raw : Raw) {
            auto record = Definitions::DefinitionFactory::Create(raw.Kind);
            if (!record) {
                // An unknown kind fails the test even with tolerateErrors, and it adds nothing to
                // Errors.
                ADD_FAILURE() << "unknown kind " << raw.Kind << " of " << raw.Asset;
                continue;
            }
            record->InternalIdentifier = raw.Id;
            record->AssetName = raw.Asset;
            Records.push_back(record);
            _byId[raw.Id] = record;
        }
        std::vector<std::shared_ptr<Definitions::CoreDefinition>> read;
        for (std::size_t i = 0; i < Raw.size(); ++i) {
            auto it = _byId.find(Raw[i].Id);
            if (it == _byId.end()) continue;
            try {
                // References may point at records further down the list, because the first pass
                // has already created them. Their fields may still be unread at this moment.
                it->second->ReadFields(*Raw[i].Fields, *this);
                read.push_back(it->second);
            } catch (const std::exception& e) {
                if (!tolerateErrors) ADD_FAILURE() << Raw[i].Asset << ": " << e.what();
                Errors.push_back(Raw[i].Asset + ": " + e.what());
            }
        }
        // A record that threw leaves Records here but stays in _byId, so ResolveDefinition still
        // returns it.
        Records = std::move(read);
    }

    std::shared_ptr<Definitions::CoreDefinition> ResolveDefinition(std::int64_t id) const override {
        auto it = _byId.find(id);
        return it == _byId.end() ? nullptr : it->second;
    }
    // The shipped art, as the game finds it (nothing is decoded).
    std::shared_ptr<const Platform::Sprite> ResolveSprite(const std::string& name) const override {
        return Platform::AssetLoader::Current().GetSprite(name);
    }

    template <class T>
    std::vector<std::shared_ptr<T>> All() const {
        std::vector<std::shared_ptr<T>> found;
        // Disabled records are left out, and derived types match too.
        for (const auto& record : Records)
            if (auto typed = std::dynamic_pointer_cast<T>(record); typed && typed->IsEnabled) found.push_back(typed);
        return found;
    }
    // Searches through All, so a disabled record or one of another type gives nullptr.
    template <class T>
    std::shared_ptr<T> Named(const std::string& asset) const {
        for (const auto& record : All<T>())
            if (record->AssetName == asset) return record;
        return nullptr;
    }

    std::vector<Platform::DefinitionRecord> Raw;
    std::vector<std::shared_ptr<Definitions::CoreDefinition>> Records;
    std::vector<std::string> Errors;

private:
    std::map<std::int64_t, std::shared_ptr<Definitions::CoreDefinition>> _byId;
};

}  // namespace RecordTests
