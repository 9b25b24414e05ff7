#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "game/architecture/type_name.h"

namespace Architecture {

// Look-up table keyed by an instance's exact run-time type, kept in insertion order.
class IOCContainer {
public:
    void Register(ITypeNamed* instance);
    void UnRegister(const ITypeNamed* instance);
    void UnRegisterType(std::type_index type);

    template <class T>
    T* Get() const {
        const std::type_index key(typeid(T));
        for (const auto& [type, instance] : _instances)
            if (type == key) return dynamic_cast<T*>(instance);
        return nullptr;
    }

    // Every entry that is a T, in insertion order.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (const auto& entry : _instances)
            if (auto* t = dynamic_cast<T*>(entry.second)) out.push_back(t);
        return out;
    }

private:
    std::vector<std::pair<std::type_index, ITypeNamed*>> _instances;
};

}  // namespace Architecture
