#pragma once

#include "game/screen_manager/popup.h"
#include "game/ui/generic_display_list_ui.h"
#include "platform/runtime/object.h"

namespace Mailbox {
class MailboxManager;
}

namespace UI {

// The mail waiting in the mailbox, one row each; every opening redraws the list.
class MailboxPopup : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.MailboxPopup")

    Platform::Ref<GenericDisplayListUI> DisplayListUI;

    void Open(const ScreenManager::ViewData& data) override;

private:
    Mailbox::MailboxManager* MailBoxManager();

    Mailbox::MailboxManager* _mailboxManager = nullptr;
};

}  // namespace UI
