#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/persistence/file_layer.h"

namespace Platform {

// Replaces a file in one piece: the bytes go to a temporary file in the same folder, which is
// synced and renamed over the target, then the folder is synced. After a failure at any step the
// target still holds its previous content (or is still absent).
class AtomicFile {
public:
    static bool Replace(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);
    static bool Replace(IFileLayer& files, const std::string& path, const std::vector<std::uint8_t>& bytes,
                        std::string* error = nullptr);
    // As Replace, and in the same sequence the previous file (when there is one) becomes `previousAs`,
    // by a second link to it rather than a copy. A failure to keep the previous file is logged and
    // does not stop the replace. `previousAs` lies in the same folder.
    static bool ReplaceKeepingPrevious(IFileLayer& files, const std::string& path,
                                       const std::vector<std::uint8_t>& bytes, const std::string& previousAs,
                                       std::string* error = nullptr);
    // As Replace without the syncs, for files every start writes again: after a crash the target
    // holds its previous content or the new one, whole, but the new one may not outlive a power cut.
    static bool ReplaceUnsynced(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                std::string* error = nullptr);
    static bool ReplaceUnsynced(IFileLayer& files, const std::string& path, const std::vector<std::uint8_t>& bytes,
                                std::string* error = nullptr);
    // The temporary file used while replacing `path`.
    static std::string TemporaryPath(const std::string& path);
    static std::string FolderOf(const std::string& path);
};

}  // namespace Platform
