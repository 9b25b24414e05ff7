#pragma once

#include <string>

namespace Platform {

// Where the game keeps its files: $XDG_DATA_HOME/idle-workshop, else ~/.local/share/idle-workshop,
// unless overridden (--data-dir, tests). The folder is created on first use.
class DataFolder {
public:
    static constexpr const char* FOLDER_NAME = "idle-workshop";

    // The folder, created the first time it is asked for through the current file layer (a failure
    // to create it is logged once). Every save asks for it key by key, so it is not looked at again;
    // file writes make their folder themselves.
    static std::string Path();
    // The folder the environment points at, without creating it.
    static std::string Resolve();
    // `relative` inside the data folder; absolute paths are kept as they are.
    static std::string FullPath(const std::string& relative);

    static void SetOverride(const std::string& folder);
    static void ClearOverride();
    static void Reset();
};

}  // namespace Platform
