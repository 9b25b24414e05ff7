/*
 * Resolves paths inside the content folder. Path prefers the override and otherwise uses the
 * folder compiled in, and FullPath builds on it, so a new override affects the next call but not
 * paths already handed out.
 */
#include "platform/assets/content_folder.h"

#include <optional>

#include "platform/core/static_resets.h"

#ifndef IDLE_CONTENT_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define IDLE_CONTENT_DIR "content"
#endif

namespace Platform {

namespace {
std::optional<std::string>& Override() {
    static std::optional<std::string> folder;
    static const bool registered = (StaticResets::Register([] { ContentFolder::Reset(); }), true);
    (void)registered;
    return folder;
}
}  // namespace

std::string ContentFolder::Path() { return Override() ? *Override() : std::string(IDLE_CONTENT_DIR); }

std::string ContentFolder::FullPath(const std::string& relative) {
    const std::string folder = Path();
    if (folder.empty()) return relative;
    // Avoids a doubled slash: "data" and "data/" both give "data/sprites".
    return folder.back() == '/' ? folder + relative : folder + "/" + relative;
}

void ContentFolder::SetOverride(const std::string& folder) { Override() = folder; }

void ContentFolder::Reset() { Override().reset(); }

}  // namespace Platform
