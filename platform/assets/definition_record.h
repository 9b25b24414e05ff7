#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/json.h"

namespace Platform {

// One authored record of content/definitions/*.json as written; the platform knows no kinds.
struct DefinitionRecord {
    std::int64_t Id = 0;
    std::string Asset;
    std::string Kind;
    std::vector<std::string> Labels;
    // Shared and never changed: handing records out copies no trees.
    std::shared_ptr<const Json> Fields = std::make_shared<const Json>(Json::object());
    // The file it came from, for messages.
    std::string SourceFile;

    bool HasLabel(const std::string& label) const {
        for (const auto& l : Labels)
            if (l == label) return true;
        return false;
    }
};

}  // namespace Platform
