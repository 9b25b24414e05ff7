#pragma once

#include <string>

#include "game/architecture/signals/signal.h"

namespace Architecture::Signals {

// A message for the player about their saved progress (damage found, saving failing, cloud copy
// unreadable); the screens show it in the info dialog.
class OnSaveNotice : public Signal<std::string> {};

}  // namespace Architecture::Signals
