#pragma once

namespace Architecture::Core {

// File names and sizes the game shares between systems.
struct Globals {
    static constexpr const char* SaveFileName = "Idle_Main_Save.qmv";
    static constexpr const char* BackupSaveFileName = "Idle_Main_Save.bak";
    static constexpr const char* CreatureImageCacheFolder = "Portraits.cache";
    static constexpr int PortraitTextureSize = 256;
    static constexpr const char* AdAppKey = "ADS_APP_KEY";
};

}  // namespace Architecture::Core
