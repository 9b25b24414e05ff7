#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "game/architecture/signals/signal.h"

namespace Architecture::Signals {

// Hands out the one shared instance of each signal type, made on first request.
class SignalRegistry {
public:
    template <class S>
    static S& Get() {
        static_assert(std::is_base_of_v<SignalBase, S>);
        auto& signals = Signals();
        auto it = signals.find(typeid(S));
        if (it == signals.end()) it = signals.emplace(typeid(S), std::make_unique<S>()).first;
        return static_cast<S&>(*it->second);
    }

    // Drops every signal and its listeners (tests).
    static void Reset();

private:
    static std::unordered_map<std::type_index, std::unique_ptr<SignalBase>>& Signals();
};

}  // namespace Architecture::Signals
