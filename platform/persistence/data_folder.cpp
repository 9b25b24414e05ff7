/*
 * Picks the folder that saved files go into and makes sure it exists. Resolve chooses by
 * precedence: the override, then an absolute XDG_DATA_HOME, then HOME, then a path relative to the
 * working directory. Path turns that choice into a created folder and remembers it, and FullPath
 * puts relative names under it. One function-local state holds both the override and that memory.
 */
#include "platform/persistence/data_folder.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/file_layer.h"

namespace Platform {

namespace {

struct DataFolderState {
    std::optional<std::string> Override;
    bool FailureLogged = false;
    // The folder made last, and through which file layer, so that it is made only once.
    std::optional<std::string> Made;
    // Compared with FileLayer::Generation(), so a swapped layer makes Path create the folder again
    // under the same name.
    std::uint64_t MadeByLayer = 0;
};

DataFolderState& State() {
    static DataFolderState state;
    static const bool registered = (StaticResets::Register([] { DataFolder::Reset(); }), true);
    (void)registered;
    return state;
}

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Adds a slash only where one is missing: "/data" and "/data/" both give "/data/x" for "x".
std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

std::string DataFolder::Resolve() {
    auto& state = State();
    if (state.Override) return *state.Override;
    // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
    const std::string xdg = FromEnvironment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return Join(xdg, FOLDER_NAME);
    const std::string home = FromEnvironment("HOME");
    if (!home.empty()) return Join(Join(home, ".local/share"), FOLDER_NAME);
    return Join(".local/share", FOLDER_NAME);
}

std::string DataFolder::Path() {
    std::string folder = Resolve();
    auto& files = FileLayer::Current();
    auto& state = State();
    // An empty Made equals no folder, so the first call always goes on to create it.
    if (state.Made == folder && state.MadeByLayer == FileLayer::Generation()) return folder;
    if (files.CreateFolders(folder)) {
        state.Made = folder;
        state.MadeByLayer = FileLayer::Generation();
    } else {
        // Made is not updated here, so the next call tries again, but silently. The path is
        // returned all the same, and a later write reports its own failure.
        if (!state.FailureLogged) {
            state.FailureLogged = true;
            Log::Write(LogLevel::Error, "Data folder could not be created: " + files.LastError());
        }
    }
    return folder;
}

std::string DataFolder::FullPath(const std::string& relative) {
    if (!relative.empty() && relative.front() == '/') return relative;
    return Join(Path(), relative);
}

void DataFolder::SetOverride(const std::string& folder) {
    auto& state = State();
    state.Override = folder;
    state.FailureLogged = false;
}

void DataFolder::ClearOverride() { State().Override.reset(); }

void DataFolder::Reset() {
    auto& state = State();
    state.Override.reset();
    state.FailureLogged = false;
    state.Made.reset();
}

}  // namespace Platform
