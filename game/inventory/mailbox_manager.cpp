/*
 * Holds the mailbox as a list of shared mail objects, stores it as one JSON array and tells
 * listeners its size after mail is added or collected. Initialise and Load replace the list
 * without announcing a count.
 */
#include "game/inventory/mailbox_manager.h"

#include <algorithm>

#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/debug_log.h"
#include "game/common/helper.h"
#include "game/inventory/inventory_manager.h"
#include "platform/persistence/load_report.h"

namespace Mailbox {

void MailboxManager::Initialise() { _currentMail = {}; }

std::string MailboxManager::Key(const char* name) const {
    return ::Architecture::Core::Helper::GetSaveKey(*this, name);
}

// Looks the system up on first use and keeps the pointer. A null result is not kept as final: the
// next call tries again.
Inventory::InventoryManager* MailboxManager::Inventory() {
    if (!_inventory) _inventory = GetSystem<Inventory::InventoryManager>();
    return _inventory;
}

void MailboxManager::Save(const Platform::SaveFileSettings& settings) {
    Platform::Json mail = Platform::Json::array();
    // Dereferences each entry, which relies on AddMail refusing null.
    for (const auto& entry : _currentMail) mail.push_back(*entry);
    Platform::SaveSerializer::SaveJson(Key("CurrentMailBox"), std::move(mail), settings);
}

void MailboxManager::Load(const Platform::SaveFileSettings& settings) {
    // Emptied first, so a missing or unusable save leaves an empty mailbox instead of the previous
    // mail.
    _currentMail = {};
    auto stored = Platform::SaveSerializer::LoadJson(Key("CurrentMailBox"), settings);
    if (!stored) return;
    if (!stored->is_array()) return Platform::LoadReport::NotAList(Key("CurrentMailBox"));
    for (const auto& entry : *stored) {
        if (!entry.is_object()) {
            ::Architecture::Extensions::DebugLog::LogWarning<MailboxManager>(
                "Dropped a saved mail that is not a record");
            Platform::LoadReport::Note();
            continue;
        }
        // Each record is read into a fresh object that joins the list only after from_json
        // succeeds, so a damaged record costs just itself and no half-read mail is kept.
        auto mail = std::make_shared<Mail>();
        try {
            from_json(entry, *mail);
        } catch (const std::exception& e) {
            ::Architecture::Extensions::DebugLog::LogWarning<MailboxManager>(std::string("Mail could not be read: ") +
                                                                             e.what());
            Platform::LoadReport::Note();
            continue;
        }
        _currentMail.push_back(std::move(mail));
    }
}

void MailboxManager::AnnounceCount() const {
    ::Architecture::Signals::SignalRegistry::Get<::Architecture::Signals::OnMailChanged>().Dispatch(
        static_cast<std::int32_t>(_currentMail.size()));
}

void MailboxManager::AddMail(const std::shared_ptr<Mail>& mail) {
    if (!mail) return;
    _currentMail.push_back(mail);
    AnnounceCount();
}

void MailboxManager::CollectMail(const std::shared_ptr<Mail>& mail) {
    // Compares pointers, not text: a different mail with the same header stays. Load creates new
    // objects, so a pointer taken before it no longer matches.
    auto it = std::find(_currentMail.begin(), _currentMail.end(), mail);
    if (it != _currentMail.end()) _currentMail.erase(it);
    AnnounceCount();
}

}  // namespace Mailbox
