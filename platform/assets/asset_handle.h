#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Platform {

// A loaded asset; releasing it (or dropping the handle) lets the loader forget the asset once no
// handle holds it. Objects that took the shared pointer keep it alive for themselves.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    AssetHandle(std::string key, std::shared_ptr<const T> asset, std::function<void(const std::string&)> release)
        : _key(std::move(key)), _asset(std::move(asset)), _release(std::move(release)) {}
    AssetHandle(AssetHandle&& other) noexcept { *this = std::move(other); }
    AssetHandle& operator=(AssetHandle&& other) noexcept {
        if (this != &other) {
            Release();
            _key = std::move(other._key);
            _asset = std::move(other._asset);
            _release = std::exchange(other._release, nullptr);
        }
        return *this;
    }
    AssetHandle(const AssetHandle&) = delete;
    AssetHandle& operator=(const AssetHandle&) = delete;
    ~AssetHandle() { Release(); }

    const std::string& Key() const { return _key; }
    const std::shared_ptr<const T>& Get() const { return _asset; }
    const T* operator->() const { return _asset.get(); }
    const T& operator*() const { return *_asset; }
    bool IsValid() const { return static_cast<bool>(_asset); }

    void Release() {
        _asset.reset();
        if (auto release = std::exchange(_release, nullptr)) release(_key);
    }

private:
    std::string _key;
    std::shared_ptr<const T> _asset;
    std::function<void(const std::string&)> _release;
};

}  // namespace Platform
