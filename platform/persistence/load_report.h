#pragma once

#include <string>

namespace Platform {

// Counts what a load of the save could not read (a field left at its default, a record dropped),
// so the player is told once per load that part of the save was lost.
class LoadReport {
public:
    // Logs `line` at warning level and counts it.
    static void Warn(const std::string& line);
    // A record of the key dropped, or the whole key when it is not the list it should be.
    static void Dropped(const std::string& key, const std::string& what);
    static void NotAList(const std::string& key);
    // Counts a problem its caller logged in its own form.
    static void Note();
    static int Problems();
    static void Reset();
};

}  // namespace Platform
