#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Platform {

// A loaded asset. The loader forgets the asset once every handle to it is released or gone;
// objects that took the shared pointer itself keep their copy alive.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    AssetHandle(std::string key, std::shared_ptr<const T> asset, std::function<void(const std::string&)> release)
        : _key(std::move(key)), _asset(std::move(asset)) {
        if (release) _lease = std::shared_ptr<void>(nullptr, [key = _key, release](void*) { release(key); });
    }

    const std::string& Key() const { return _key; }
    const std::shared_ptr<const T>& Get() const { return _asset; }
    const T* operator->() const { return _asset.get(); }
    const T& operator*() const { return *_asset; }
    bool IsValid() const { return static_cast<bool>(_asset); }

    // Drops this handle's hold; the asset object stays valid for whoever shares it.
    void Release() {
        _asset.reset();
        _lease.reset();
    }

private:
    std::string _key;
    std::shared_ptr<const T> _asset;
    std::shared_ptr<void> _lease;
};

}  // namespace Platform
