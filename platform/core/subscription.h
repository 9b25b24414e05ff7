/*
 * Owns a removal callback and runs it at most once, on release, destruction or reassignment.
 * Moving hands the duty over.
 */
#pragma once

#include <functional>
#include <utility>

namespace Platform {

// Removes its listener when destroyed or released.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remove) : _remove(std::move(remove)) {}
    // exchange empties the source explicitly; a moved-from std::function has no guaranteed state.
    Subscription(Subscription&& other) noexcept : _remove(std::exchange(other._remove, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            // The listener held so far is removed before the new one is taken over.
            Release();
            _remove = std::exchange(other._remove, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Release(); }

    void Release() {
        // Cleared before the call, so a nested Release does nothing.
        if (auto remove = std::exchange(_remove, nullptr)) remove();
    }
    bool IsActive() const { return static_cast<bool>(_remove); }

private:
    std::function<void()> _remove;
};

}  // namespace Platform
