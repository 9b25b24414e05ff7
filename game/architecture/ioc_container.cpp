/*
 * Keeps at most one entry for each exact run-time type in a flat vector. Both registrations take
 * the type from the object itself, not from the pointer, and meet in Store; the removals erase by
 * the same key. A derived instance is therefore not found by Get under its base class, though
 * GetAll does return it.
 */
#include "game/architecture/ioc_container.h"

#include <algorithm>
#include <stdexcept>

namespace Architecture {

void IOCContainer::Register(ITypeNamed* instance) {
    if (!instance) throw std::invalid_argument("instance");
    Store({std::type_index(typeid(*instance)), instance, {}, false});
}

void IOCContainer::Register(ITypeNamed* instance, const std::shared_ptr<Platform::LifeToken>& life) {
    if (!instance) throw std::invalid_argument("instance");
    Store({std::type_index(typeid(*instance)), instance, life, true});
}

// Replaces in place an entry of the same type, keeping its position; else appends.
void IOCContainer::Store(Entry entry) {
    for (auto& existing : _instances)
        if (existing.Type == entry.Type) {
            existing = std::move(entry);
            return;
        }
    _instances.push_back(std::move(entry));
}

void IOCContainer::UnRegister(const ITypeNamed* instance) {
    if (!instance) throw std::invalid_argument("instance");
    UnRegisterType(std::type_index(typeid(*instance)));
}

void IOCContainer::UnRegisterType(std::type_index type) {
    std::erase_if(_instances, [&type](const Entry& entry) { return entry.Type == type; });
}

void IOCContainer::UnRegisterEntry(std::type_index type, const std::shared_ptr<Platform::LifeToken>& life) {
    std::erase_if(_instances, [&](const Entry& entry) {
        // Neither token ordering before the other means one owner, a test that still works once
        // the stored token has expired. A newer component of this type thus survives the older
        // one's clean-up.
        return entry.Type == type && entry.TracksLife && !entry.Life.owner_before(life) &&
               !life.owner_before(entry.Life);
    });
}

}  // namespace Architecture
