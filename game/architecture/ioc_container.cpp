#include "game/architecture/ioc_container.h"

#include <algorithm>
#include <stdexcept>

namespace Architecture {

void IOCContainer::Register(ITypeNamed* instance) {
    if (!instance) throw std::invalid_argument("instance");
    const std::type_index key(typeid(*instance));
    for (auto& entry : _instances)
        if (entry.first == key) {
            entry.second = instance;
            return;
        }
    _instances.emplace_back(key, instance);
}

void IOCContainer::UnRegister(const ITypeNamed* instance) {
    if (!instance) throw std::invalid_argument("instance");
    UnRegisterType(std::type_index(typeid(*instance)));
}

void IOCContainer::UnRegisterType(std::type_index type) {
    std::erase_if(_instances, [&type](const auto& entry) { return entry.first == type; });
}

}  // namespace Architecture
