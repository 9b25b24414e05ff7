#pragma once

#include <string>

#include "platform/core/json.h"

namespace Platform {

// Writes a document as compact text, byte for byte what `dump(-1, ' ', false, replace)` writes,
// several times faster: saves write large documents often.
class JsonText {
public:
    static std::string Dump(const Json& value);
    static void Append(std::string& out, const Json& value);
};

}  // namespace Platform
