/*
 * Keeps a table from kind name to maker function, filled by registration and searched whenever an
 * empty record is wanted.
 */
#include "game/definitions/definition_factory.h"

namespace Definitions {

namespace {
// Built on first use, so a registration may run even during static initialisation.
std::map<std::string, DefinitionFactory::Maker>& Makers() {
    static std::map<std::string, DefinitionFactory::Maker> makers;
    return makers;
}
}  // namespace

void DefinitionFactory::Register(const std::string& kind, Maker maker) { Makers()[kind] = std::move(maker); }

std::shared_ptr<CoreDefinition> DefinitionFactory::Create(const std::string& kind) {
    auto it = Makers().find(kind);
    return it == Makers().end() ? nullptr : it->second();
}

}  // namespace Definitions
