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
    // The temporary file used while replacing `path`.
    static std::string TemporaryPath(const std::string& path);
    static std::string FolderOf(const std::string& path);
};

}  // namespace Platform
