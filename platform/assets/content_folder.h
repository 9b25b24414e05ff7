#pragma once

#include <string>

namespace Platform {

// The folder of the game's content (definition records, sprites, settings); the build's content
// folder unless overridden (tests point it at a temporary folder).
class ContentFolder {
public:
    static std::string Path();
    // `relative` inside the content folder.
    static std::string FullPath(const std::string& relative);
    static void SetOverride(const std::string& folder);
    static void Reset();
};

}  // namespace Platform
