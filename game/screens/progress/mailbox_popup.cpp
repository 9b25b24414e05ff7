/*
 * Fills the popup's display list with the mailbox's current mail, and leaves the list alone when
 * either the list or the manager is missing. The manager is looked up on first need and its
 * pointer kept.
 */
#include "game/screens/progress/mailbox_popup.h"

#include "game/architecture/engine.h"
#include "game/inventory/mail.h"
#include "game/inventory/mailbox_manager.h"

namespace UI {

Mailbox::MailboxManager* MailboxPopup::MailBoxManager() {
    if (!_mailboxManager) _mailboxManager = Architecture::Engine::Interface()->GetSystem<Mailbox::MailboxManager>();
    return _mailboxManager;
}

void MailboxPopup::Open(const ScreenManager::ViewData& data) {
    ScreenManager::UIElement::Open(data);
    auto* list = DisplayListUI.Get();
    auto* mailbox = MailBoxManager();
    if (list && mailbox) list->SetList<Mailbox::Mail>(mailbox->CurrentMail(), false, {});
}

}  // namespace UI
