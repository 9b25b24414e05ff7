#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/vocabulary/type_name.h"
#include "platform/runtime/object.h"

namespace Architecture {

// Look-up table keyed by an instance's exact run-time type, kept in insertion order.
// A scene component's entry carries its life token: once the component is destroyed the entry reads
// as absent, so a component freed without its object's clean-up is never reached through the table.
class IOCContainer {
public:
    void Register(ITypeNamed* instance);
    void Register(ITypeNamed* instance, const std::shared_ptr<Platform::LifeToken>& life);
    void UnRegister(const ITypeNamed* instance);
    void UnRegisterType(std::type_index type);
    // Removes the entry of this type only while it is the one registered with this life token.
    void UnRegisterEntry(std::type_index type, const std::shared_ptr<Platform::LifeToken>& life);

    template <class T>
    T* Get() const {
        const std::type_index key(typeid(T));
        for (const auto& entry : _instances)
            if (entry.Type == key) return entry.IsGone() ? nullptr : dynamic_cast<T*>(entry.Instance);
        return nullptr;
    }

    // Every live entry that is a T, in insertion order.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (const auto& entry : _instances)
            if (!entry.IsGone())
                if (auto* t = dynamic_cast<T*>(entry.Instance)) out.push_back(t);
        return out;
    }

private:
    struct Entry {
        std::type_index Type;
        ITypeNamed* Instance;
        std::weak_ptr<Platform::LifeToken> Life;
        bool TracksLife = false;

        bool IsGone() const {
            if (!TracksLife) return false;
            auto life = Life.lock();
            return !life || !life->Alive;
        }
    };
    void Store(Entry entry);

    std::vector<Entry> _instances;
};

}  // namespace Architecture
