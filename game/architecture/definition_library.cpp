#include "game/architecture/definition_library.h"

#include <unordered_map>

#include <fmt/format.h>

#include "game/architecture/sprite_library.h"
#include "game/definitions/definition_factory.h"
#include "game/definitions/definition_kinds.h"
#include "game/definitions/saved_references.h"
#include "platform/assets/asset_loader.h"
#include "platform/core/log.h"

namespace Architecture::Core {

namespace {

// Resolves references among the records being loaded, and sprites by name.
class LoadingResolver : public Definitions::IDefinitionResolver {
public:
    // Keeps a reference to the map, not a copy, so the map must outlive the resolver. In
    // LoadRecords both are locals, with the map declared first.
    explicit LoadingResolver(const std::unordered_map<std::int64_t, std::shared_ptr<Definitions::CoreDefinition>>& byId)
        : _byId(byId) {}

    std::shared_ptr<Definitions::CoreDefinition> ResolveDefinition(std::int64_t id) const override {
        auto it = _byId.find(id);
        if (it != _byId.end()) return it->second;
        Platform::Log::Write(Platform::LogLevel::Warning,
                             fmt::format("No definition with id {0}; the reference is dropped.", id));
        return nullptr;
    }
    std::shared_ptr<const Platform::Sprite> ResolveSprite(const std::string& name) const override {
        return SpriteLibrary::LoadSprite(name);
    }

private:
    const std::unordered_map<std::int64_t, std::shared_ptr<Definitions::CoreDefinition>>& _byId;
};

// Resolves saved references against the loaded records; holds them, so it outlives no record.
class LibraryResolver : public Definitions::IDefinitionResolver {
public:
    // Copies of the shared pointers keep the records alive here independently of the library. A
    // later LoadRecords does not change this list; it installs a new resolver.
    explicit LibraryResolver(std::vector<std::shared_ptr<Definitions::CoreDefinition>> records)
        : _records(std::move(records)) {}

    std::shared_ptr<Definitions::CoreDefinition> ResolveDefinition(std::int64_t id) const override {
        // The first match wins, as in GetDefinitionByID, so both give the same record for a
        // repeated identifier. An unknown one gives null without a log line.
        for (const auto& record : _records)
            if (record->InternalIdentifier == id) return record;
        return nullptr;
    }
    std::shared_ptr<const Platform::Sprite> ResolveSprite(const std::string& name) const override {
        return SpriteLibrary::LoadSprite(name);
    }

private:
    std::vector<std::shared_ptr<Definitions::CoreDefinition>> _records;
};

}  // namespace

void DefinitionLibrary::Init() {
    // Content loads once per run, so the one instance holding it must outlive every scene change,
    // also when it was first reached as a temporary instance.
    Platform::Runtime::Current().Scenes().MarkPersistent(GetGameObject());
    Definitions::RegisterDefinitionKinds();
    // The content is loaded here, so every instance holds it, however it was first reached.
    LoadRecords(Platform::AssetLoader::Current().DefinitionsByLabel(DEFINITIONS_LABEL));
    // The definitions hold what they read; the parsed files would only sit in memory all run.
    Platform::AssetLoader::Current().ReleaseDefinitionFields();
}

std::shared_ptr<Definitions::CoreDefinition> DefinitionLibrary::GetDefinitionByID(std::int64_t id) const {
    for (const auto& definition : _coreDefinitions)
        if (definition->InternalIdentifier == id) return definition;
    return nullptr;
}

void DefinitionLibrary::LoadRecords(const std::vector<Platform::DefinitionRecord>& records) {
    struct Pending {
        std::shared_ptr<Definitions::CoreDefinition> Definition;
        // Points into the caller's records, which stay in place until LoadRecords returns; Pending
        // must not be kept longer than that.
        const Platform::DefinitionRecord* Record;
    };
    std::vector<Pending> created;
    std::unordered_map<std::int64_t, std::shared_ptr<Definitions::CoreDefinition>> byId;
    for (const auto& record : records) {
        auto definition = Definitions::DefinitionFactory::Create(record.Kind);
        if (!definition) {
            Platform::Log::Write(Platform::LogLevel::Warning,
                                 fmt::format("Unknown definition kind {0} of {1} in {2}; skipped.", record.Kind,
                                             record.Asset, record.SourceFile));
            continue;
        }
        definition->InternalIdentifier = record.Id;
        definition->AssetName = record.Asset;
        // emplace leaves an existing entry alone. With two records of id 7, references to 7
        // resolve to the first, but the second is still created, read and listed, so GetAll can
        // return both.
        if (!byId.emplace(record.Id, definition).second)
            Platform::Log::Write(Platform::LogLevel::Warning,
                                 fmt::format("Definition id {0} of {1} is used twice; the first record answers it.",
                                             record.Id, record.Asset));
        created.push_back({definition, &record});
    }

    const LoadingResolver resolver(byId);
    std::vector<std::shared_ptr<Definitions::CoreDefinition>> loaded;
    for (const auto& [definition, record] : created) {
        try {
            // An exception costs only this record: it is left out of the list and the loop goes on
            // with the next.
            definition->ReadFields(*record->Fields, resolver);
            loaded.push_back(definition);
        } catch (const std::exception& e) {
            Platform::Log::Write(Platform::LogLevel::Error,
                                 fmt::format("Definition {0} ({1}) could not be read: {2}; skipped.", record->Asset,
                                             record->Kind, e.what()));
        }
    }
    // Replaces the list in one step after all reads, in authored order, which the queries and the
    // first-match lookups depend on.
    _coreDefinitions = std::move(loaded);
    // Saved data finds its records through the library from now on.
    Definitions::SavedReferences::SetResolver(std::make_shared<LibraryResolver>(_coreDefinitions));
}

}  // namespace Architecture::Core
