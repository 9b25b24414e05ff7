#pragma once

#include <memory>
#include <string>

#include "game/vocabulary/confirmation_notifier.h"
#include "platform/assets/sprite.h"

namespace UI {

// One question or message for the confirmation popup. An empty button text hides that button; no
// notifier makes the popup a plain message box.
struct ConfirmationWindowData {
    std::string Header;
    std::string Message;
    std::shared_ptr<const Platform::Sprite> Image;
    std::string ConfirmationText;
    std::string CancellationText;
    ConfirmationNotifier Notifier;
};

}  // namespace UI
