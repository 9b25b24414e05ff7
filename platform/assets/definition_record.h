#pragma once

#include <cstdint>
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
    Json Fields = Json::object();
    // The file it came from, for messages.
    std::string SourceFile;

    bool HasLabel(const std::string& label) const {
        for (const auto& l : Labels)
            if (l == label) return true;
        return false;
    }
};

}  // namespace Platform
