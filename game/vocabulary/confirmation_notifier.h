#pragma once

#include <memory>
#include <type_traits>

#include "game/vocabulary/i_require_confirmation.h"
#include "platform/runtime/object.h"

namespace UI {

// A requester held without owning it: reads as none once a scene object requester is destroyed or
// a shared one is released.
class ConfirmationNotifier {
public:
    ConfirmationNotifier() = default;
    ConfirmationNotifier(std::nullptr_t) {}
    template <class T>
    requires std::is_base_of_v<IRequireConfirmation, T> ConfirmationNotifier(T* requester) : _requester(requester) {
        if (!requester) return;
        if constexpr (std::is_base_of_v<Platform::Object, T>) _life = requester->Life();
        else if (auto* object = dynamic_cast<Platform::Object*>(requester))
            _life = object->Life();  // a scene object handed over as the bare interface
    }
    template <class T>
    requires std::is_base_of_v<IRequireConfirmation, T> ConfirmationNotifier(const std::shared_ptr<T>& requester)
        : _requester(requester.get()), _owner(requester), _shared(requester != nullptr) {}

    IRequireConfirmation* Get() const {
        if (!_requester) return nullptr;
        if (_life && !_life->Alive) return nullptr;
        if (_shared && _owner.expired()) return nullptr;
        return _requester;
    }
    explicit operator bool() const { return Get() != nullptr; }
    IRequireConfirmation* operator->() const { return Get(); }
    bool Is(const IRequireConfirmation* requester) const { return _requester == requester && requester; }

private:
    IRequireConfirmation* _requester = nullptr;
    std::shared_ptr<Platform::LifeToken> _life;
    std::weak_ptr<void> _owner;
    bool _shared = false;
};

}  // namespace UI
