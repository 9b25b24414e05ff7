#pragma once

#include <string>

#include "platform/services/cloud_save_service.h"

namespace Platform {

// Cloud files in a folder per player: <data folder>/cloud/<player id>/files/<key>, with their
// metadata (modification time by the clock at upload, size) in <player folder>/metadata.json.
class LocalCloudSaveService : public ICloudSaveService {
public:
    static constexpr std::size_t MAX_KEY_LENGTH = 128;

    Task<std::vector<std::string>> ListFiles() override;
    Task<std::optional<CloudFileMetadata>> GetMetadata(const std::string& key) override;
    Task<void> SaveBytes(const std::string& key, std::vector<std::uint8_t> bytes) override;
    Task<std::vector<std::uint8_t>> LoadBytes(const std::string& key) override;
    Task<void> DeleteFile(const std::string& key) override;

    // Letters, digits, '.', '_' and '-', not starting with '.'.
    static bool IsValidKey(const std::string& key);
    static bool IsValidPlayerId(const std::string& playerId);
    static std::string PlayerFolder(const std::string& playerId);
};

}  // namespace Platform
