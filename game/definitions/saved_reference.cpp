/*
 * Finds the record behind a saved id in the definition library, and logs and notes in the load
 * report each reference that is dropped.
 */
#include "game/definitions/saved_reference.h"

#include "game/architecture/definition_library.h"
#include "game/common/debug_log.h"
#include "platform/persistence/load_report.h"

namespace Definitions {

std::shared_ptr<CoreDefinition> SavedReference::Find(std::int64_t id) {
    // Without a library nothing is found, so Read warns just as for an unknown id.
    auto* library = ::Architecture::Core::DefinitionLibrary::instance();
    return library ? library->GetDefinitionByID(id) : nullptr;
}

void SavedReference::Warn(std::string_view where, const std::string& id) {
    ::Architecture::Extensions::DebugLog::LogWarning(std::string(where) +
                                                     ": dropped a reference that no longer resolves (" + id + ")");
    Platform::LoadReport::Note();
}

}  // namespace Definitions
