#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/common/collection_extension.h"
#include "game/common/mono_singleton.h"
#include "game/definitions/core_definition.h"
#include "platform/assets/definition_record.h"

namespace Architecture::Core {

// Every definition record of the game, in authored order, and the queries over them.
class DefinitionLibrary : public MonoSingleton<DefinitionLibrary> {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Core.DefinitionLibrary";
    static constexpr const char* DEFINITIONS_LABEL = "Definitions";

    // The first record with this identifier, enabled or not; nothing when none has it.
    std::shared_ptr<Definitions::CoreDefinition> GetDefinitionByID(std::int64_t id) const;

    // Every enabled record that is a T, in library order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAll() const {
        return GetAll<T>([](const std::shared_ptr<T>& d) { return d->IsEnabled; });
    }

    // Every record that is a T and passes the query, in library order; IsEnabled is not tested.
    template <class T, class Query>
    std::vector<std::shared_ptr<T>> GetAll(Query&& query) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& definition : _coreDefinitions)
            if (auto typed = std::dynamic_pointer_cast<T>(definition); typed && query(typed))
                found.push_back(std::move(typed));
        return found;
    }

    // The first enabled T whose asset name is exactly `name`.
    template <class T>
    std::shared_ptr<T> GetDefinitionByName(const std::string& name) const {
        for (const auto& definition : _coreDefinitions)
            if (auto typed = std::dynamic_pointer_cast<T>(definition);
                typed && typed->IsEnabled && typed->AssetName == name)
                return typed;
        return nullptr;
    }

    // One enabled T picked uniformly; nothing when there is none.
    template <class T>
    std::shared_ptr<T> GetRandomDefinition() const {
        return Extensions::CollectionExtension::GetRandomElement(GetAll<T>());
    }

    // Builds the records from authored content in two passes: every record by its kind first, then
    // each reads its fields, so references resolve by identifier. Unknown kinds are logged and skipped.
    void LoadRecords(const std::vector<Platform::DefinitionRecord>& records);
    const std::vector<std::shared_ptr<Definitions::CoreDefinition>>& Definitions() const { return _coreDefinitions; }

protected:
    void Init() override;

private:
    std::vector<std::shared_ptr<Definitions::CoreDefinition>> _coreDefinitions;
};

}  // namespace Architecture::Core
