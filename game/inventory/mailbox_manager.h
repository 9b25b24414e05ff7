#pragma once

#include "game/architecture/a_system.h"
#include "game/architecture/i_persistent.h"

namespace Mailbox {

// Registered by Engine in its fixed order; its state arrives with its own work.
class MailboxManager : public ::Architecture::ASystem, public ::Architecture::IPersistent {
public:
    IDLE_TYPE_NAME("Mailbox.MailboxManager")

    void Initialise() override {}
    void Save(const Platform::SaveFileSettings&) override {}
    void Load(const Platform::SaveFileSettings&) override {}
};

}  // namespace Mailbox
