/*
 * One signal hands listeners a raw scene pointer without owning it; the other carries no payload.
 */
#pragma once

#include "game/architecture/signals/payload_types.h"
#include "game/architecture/signals/signal.h"

namespace Architecture::Signals {

class OnSceneLoaded : public Signal<Platform::Scene*> {};
class EngineIntitialised : public Signal<> {};

}  // namespace Architecture::Signals
