/*
 * Swaps the sprite on its own object's image according to the mail count in each signal. Awake
 * looks the image up before it subscribes, and the listener stays until OnDestroy, so disabling
 * the component doesn't remove it.
 */
#include "game/ui/hud/mailbox_hud_button.h"

#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "platform/runtime/game_object.h"

namespace UI {

namespace Signals = Architecture::Signals;

void MailboxHUDButton::Awake() {
    _mailBoxImage = GetGameObject()->GetComponent<Platform::Image>();
    Signals::SignalRegistry::Get<Signals::OnMailChanged>().AddListener(this, &MailboxHUDButton::OnMailChanged);
}

void MailboxHUDButton::OnDestroy() {
    Signals::SignalRegistry::Get<Signals::OnMailChanged>().RemoveListener(this, &MailboxHUDButton::OnMailChanged);
}

void MailboxHUDButton::OnMailChanged(std::int32_t count) {
    // A count of zero or less selects the empty sprite.
    if (auto* image = _mailBoxImage.Get()) image->SetSprite(count > 0 ? MailBoxFullImage : MailBoxEmptyImage);
}

}  // namespace UI
