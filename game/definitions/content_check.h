#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/definitions/core_definition.h"

namespace Definitions {

// What the start-up content check found.
struct ContentCheckResult {
    // One line per missing record or template, in check order.
    std::vector<std::string> Missing;

    bool Passed() const { return Missing.empty(); }
    // "Content check passed." or "Content check failed:" followed by one "- ..." line per problem.
    std::string Message() const;
};

// Names every record, every sprite a record names without a file or recipe (and, when a template look-up is given,
// every object template) the game cannot start without.
class ContentCheck {
public:
    using TemplateLookup = std::function<bool(const std::string& key)>;

    static ContentCheckResult Run(const std::vector<std::shared_ptr<CoreDefinition>>& records,
                                  const TemplateLookup& hasTemplate = nullptr);
    // Run, then throw std::runtime_error carrying the message when anything is missing.
    static void Require(const std::vector<std::shared_ptr<CoreDefinition>>& records,
                        const TemplateLookup& hasTemplate = nullptr);
};

}  // namespace Definitions
