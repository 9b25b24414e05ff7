#pragma once

#include <cstdint>
#include <memory>

#include "game/architecture/signals/payload_types.h"
#include "game/architecture/signals/signal.h"
#include "platform/core/math.h"

namespace Architecture::Signals {

class OnBoostAdded : public Signal<std::shared_ptr<World::Boost>> {};
class OnBoostRemoved : public Signal<std::shared_ptr<World::Boost>> {};

// A station offers a tappable experience bubble at a world position with this amount.
class SpawnXpBoost : public Signal<Platform::Vector3, std::int32_t> {};

}  // namespace Architecture::Signals
