#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/architecture/definition_library.h"
#include "game/definitions/core_definition.h"
#include "game/definitions/definition_factory.h"
#include "platform/assets/definition_record.h"

namespace TestSupport {

// Puts test records into the definition library. Each enters through a kind of its own that hands
// out that very object, so the test keeps a live handle on what the systems see.
inline void InstallTestRecords(const std::vector<std::shared_ptr<Definitions::CoreDefinition>>& records) {
    std::vector<Platform::DefinitionRecord> authored;
    for (const auto& record : records) {
        const std::string kind = "TestRecord" + std::to_string(record->InternalIdentifier);
        Definitions::DefinitionFactory::Register(kind, [record] { return record; });
        Platform::DefinitionRecord entry;
        entry.Id = record->InternalIdentifier;
        entry.Asset = record->AssetName;
        entry.Kind = kind;
        entry.Labels = {"Definitions"};
        authored.push_back(std::move(entry));
    }
    Architecture::Core::DefinitionLibrary::instance()->LoadRecords(authored);
}

}  // namespace TestSupport
