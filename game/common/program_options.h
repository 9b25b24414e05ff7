#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.h"

namespace Architecture::Core {

// The game program's command line.
struct ProgramOptions {
    bool Headless = false;
    // Run this many frames, or this much game time, at 60 frames per second as fast as possible;
    // neither: run at real-time pace until stopped.
    std::optional<std::int64_t> Frames;
    std::optional<double> Seconds;
    std::optional<std::string> DataDir;
    // The window's last frame is written here as PNG when a --frames or --seconds run ends.
    std::optional<std::string> Screenshot;
    bool Offline = false;
    std::optional<std::uint32_t> Seed;
    // In --frames and --seconds runs the clock follows game time from this moment (default: now).
    std::optional<Platform::UtcTime> StartTime;
    // The answer to the first start's age question when no player can give it (headless).
    std::optional<int> Age;
    bool Dev = false;
    // The notification the game was opened from, as a notification identifier.
    std::optional<int> OpenedFromNotification;
    bool Help = false;
    bool Version = false;

    // False with a message naming the flag for an unknown flag, a missing or bad value, or a clash.
    static bool TryParse(const std::vector<std::string>& args, ProgramOptions& options, std::string& error);
    static std::string Usage();
};

}  // namespace Architecture::Core
