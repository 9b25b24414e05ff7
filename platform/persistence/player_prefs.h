#pragma once

#include <string>

namespace Platform {

// Small named settings of the player (ints and floats) kept in "player_prefs.json" in the data
// folder. Changes stay in memory until Save writes the file.
class PlayerPrefs {
public:
    static constexpr const char* FILE_NAME = "player_prefs.json";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file by atomic replace when anything changed; false when it could not be written
    // (logged). The game also calls it when it loses focus and at quit.
    static bool Save();

    // Forgets the in-memory copy; the next read loads the file again.
    static void Reset();
};

}  // namespace Platform
