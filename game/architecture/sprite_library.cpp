/*
 * Looks sprites up by name in a cache of weak pointers and goes to the asset loader when the name
 * is new or its sprite has gone. GetResourceSprite turns a currency into a fixed sprite name and
 * uses the same path.
 */
#include "game/architecture/sprite_library.h"

#include <stdexcept>

#include "platform/assets/asset_loader.h"
#include "platform/core/static_resets.h"

namespace Architecture::Core {

namespace {
const bool RESET_REGISTERED = (Platform::StaticResets::Register([] { SpriteLibrary::ResetForTests(); }), true);
}

void SpriteLibrary::ResetForTests() {
    (void)RESET_REGISTERED;
    // Drops weak pointers only; a sprite that a caller still holds is not affected.
    _spriteCache.clear();
}

std::shared_ptr<const Platform::Sprite> SpriteLibrary::LoadSprite(const std::string& name) {
    // An expired entry falls through to a new load, which overwrites it below.
    if (auto it = _spriteCache.find(name); it != _spriteCache.end())
        if (auto alive = it->second.lock()) return alive;
    // The load completes at once; the handle is released as soon as the sprite is taken.
    auto task = Platform::AssetLoader::Current().LoadSprite(name);
    std::shared_ptr<const Platform::Sprite> sprite;
    {
        Platform::AssetHandle<Platform::Sprite> handle = std::move(task.Result());
        // Taken before Release, so the sprite is already held when the handle lets go.
        sprite = handle.Get();
        handle.Release();
    }
    _spriteCache[name] = sprite;
    return sprite;
}

std::shared_ptr<const Platform::Sprite> SpriteLibrary::GetSpriteForDefinition(
    const Definitions::CoreDefinition& definition) {
    return definition.DisplaySprite;
}

std::shared_ptr<const Platform::Sprite> SpriteLibrary::GetResourceSprite(Inventory::ResourceType type) {
    using Inventory::ResourceType;
    switch (type) {
        case ResourceType::None: return nullptr;
        case ResourceType::Currency: return LoadSprite("Currency_Coin");
        case ResourceType::UnlockCurrency: return LoadSprite("Currency_LevelUp");
        case ResourceType::PremiumCurrency: return LoadSprite("Currency_Gem");
    }
    // Reached only by a value outside the listed ones, such as a number cast to the type.
    throw std::out_of_range("type");
}

}  // namespace Architecture::Core
