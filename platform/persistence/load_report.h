#pragma once

#include <string>

namespace Platform {

// Counts what a load of the save could not read (a field left at its default, a record dropped),
// so the player is told once per load that part of the save was lost.
class LoadReport {
public:
    // Logs `line` at warning level and counts it.
    static void Warn(const std::string& line);
    // Counts a problem its caller logged in its own form.
    static void Note();
    static int Problems();
    static void Reset();
};

}  // namespace Platform
