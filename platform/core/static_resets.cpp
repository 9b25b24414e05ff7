/*
 * Keeps reset callbacks in one list for the life of the program.
 */
#include "platform/core/static_resets.h"

#include <vector>

namespace Platform {

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void StaticResets::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticResets::ResetAll() {
    // Iterates over a copy, so a reset may register another without invalidating the loop.
    auto copy = Resets();
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

}  // namespace Platform
