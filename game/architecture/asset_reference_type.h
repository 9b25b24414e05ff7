#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "game/architecture/asset_ref.h"
#include "platform/assets/asset_loader.h"
#include "platform/runtime/task.h"

namespace Architecture::Core {

// The typed form of AssetRef: accepts only assets whose run-time type is exactly T.
template <class T>
class AssetReferenceType : public AssetRef {
public:
    AssetReferenceType() = default;
    explicit AssetReferenceType(std::string assetGuid) : AssetRef(std::move(assetGuid)) {}

    // A derived type is refused.
    template <class Asset>
    bool ValidateAsset(const Asset& asset) const {
        return typeid(asset) == typeid(T);
    }

    // Loads through the asset loader; the handle releases the asset when dropped.
    Platform::Task<Platform::AssetHandle<T>> LoadAssetAsync() const
        requires(std::is_same_v<T, Platform::Sprite> || std::is_same_v<T, Platform::ObjectTemplate>) {
        if constexpr (std::is_same_v<T, Platform::Sprite>)
            return Platform::AssetLoader::Current().LoadSprite(AssetGuid());
        else return Platform::AssetLoader::Current().LoadTemplate(AssetGuid());
    }
};

}  // namespace Architecture::Core
