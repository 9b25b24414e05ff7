#include "game/architecture/signals/signal_registry.h"

#include "platform/core/static_resets.h"

namespace Architecture::Signals {

std::unordered_map<std::type_index, std::unique_ptr<SignalBase>>& SignalRegistry::Signals() {
    // Never destroyed: systems torn down at exit still remove their listeners.
    static auto* signals = new std::unordered_map<std::type_index, std::unique_ptr<SignalBase>>();
    static const bool resetRegistered = (Platform::StaticResets::Register([] { Reset(); }), true);
    (void)resetRegistered;
    return *signals;
}

void SignalRegistry::Reset() {
    // Moved out first: a signal's destruction must not find itself half-erased in the table.
    auto dropped = std::move(Signals());
    Signals().clear();
}

}  // namespace Architecture::Signals
