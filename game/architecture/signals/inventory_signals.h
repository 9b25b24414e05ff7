#pragma once

#include <cstdint>
#include <memory>

#include "game/architecture/signals/payload_types.h"
#include "game/architecture/signals/signal.h"
#include "game/vocabulary/resource_type.h"

namespace Architecture::Signals {

// A currency changed: its type and the new total.
class OnResourceChanged : public Signal<Inventory::ResourceType, std::int32_t> {};

// Mails held after an addition or a collection.
class OnMailChanged : public Signal<std::int32_t> {};

// Creatures held after an addition or a removal.
class OnCreatureCountChanged : public Signal<std::int32_t> {};

// A produced item goes to the sell tray at this price.
class AddItemToTray : public Signal<std::shared_ptr<Definitions::ItemDefinition>, std::int32_t> {};

// The tutorial collects the first tray item.
class TutorialCollectFirstItemInTray : public Signal<> {};

}  // namespace Architecture::Signals
