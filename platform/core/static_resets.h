#pragma once

#include <functional>

namespace Platform {

// Every static holder registers its reset here so tests can start each case from nothing.
class StaticResets {
public:
    static void Register(std::function<void()> reset);
    // Runs the registered resets, newest first.
    static void ResetAll();
};

}  // namespace Platform
