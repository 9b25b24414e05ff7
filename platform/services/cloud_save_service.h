#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/task.h"
#include "platform/services/cloud_file_metadata.h"

namespace Platform {

// The signed-in player's files on the gaming services. Every call fails with a ServiceError
// (NotSignedIn, Network, InvalidArgument for a bad key, NotFound when loading a missing file).
class ICloudSaveService {
public:
    virtual ~ICloudSaveService() = default;
    virtual Task<std::vector<std::string>> ListFiles() = 0;
    // Nothing when the player has no such file.
    virtual Task<std::optional<CloudFileMetadata>> GetMetadata(const std::string& key) = 0;
    virtual Task<void> SaveBytes(const std::string& key, std::vector<std::uint8_t> bytes) = 0;
    virtual Task<std::vector<std::uint8_t>> LoadBytes(const std::string& key) = 0;
    // Removes the player's file; a file that is not there counts as removed.
    virtual Task<void> DeleteFile(const std::string& key) = 0;
};

}  // namespace Platform
