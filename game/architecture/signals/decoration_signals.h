#pragma once

#include <memory>

#include "game/architecture/signals/payload_types.h"
#include "game/architecture/signals/signal.h"
#include "game/vocabulary/definition_enums.h"

namespace Architecture::Signals {

class OnChangedTable : public Signal<std::shared_ptr<Definitions::DecorationDefinition>> {};
class OnChangedBackground : public Signal<std::shared_ptr<Definitions::DecorationDefinition>> {};

// The edit mode's chosen category (None when it closes).
class SelectEditCategory : public Signal<Definitions::DecorationLayer> {};

}  // namespace Architecture::Signals
