/*
 * Keeps the newest portrait texture under each creature's guid and cuts a sprite from it the first
 * time one is requested. Later requests share that sprite until a new texture is stored under the
 * same guid, which drops it. Initialise sets the rectangle that the cutting relies on.
 */
#include "game/creatures/creature_texture_manager.h"

#include <algorithm>
#include <cstring>

#include "game/common/debug_log.h"

namespace Creatures {

using Architecture::Extensions::DebugLog;

void CreatureTextureManager::Initialise() {
    _spriteRect = {0, 0, PORTRAIT_TEXTURE_SIZE, PORTRAIT_TEXTURE_SIZE};
    _textureCache.clear();
    _spriteCache.clear();
    _settings = Platform::SaveFileSettings{};
    _settings.Path = CACHE_FILE_NAME;
}

void CreatureTextureManager::CreateCreatureTexture(const std::string& guid,
                                                   std::shared_ptr<const Platform::Texture2D> texture) {
    _textureCache[guid] = std::move(texture);
    // Without this, the next request would return the sprite cut from the previous texture.
    // Holders of the old sprite keep it alive with its old pixels.
    _spriteCache.erase(guid);
}

std::shared_ptr<const Platform::Sprite> CreatureTextureManager::RequestOrCreateSprite(const std::string& guid) {
    if (auto it = _spriteCache.find(guid); it != _spriteCache.end()) return it->second;
    auto entry = _textureCache.find(guid);
    if (entry == _textureCache.end()) {
        DebugLog::LogError<CreatureTextureManager>("No texture for creature " + guid + "! Should not be marked dirty.");
        return nullptr;
    }
    // A null texture is stored like any other, so it has to be caught here before it is
    // dereferenced.
    if (!entry->second) {
        DebugLog::LogError<CreatureTextureManager>("Texture for creature " + guid + " is null!");
        return nullptr;
    }
    auto sprite = MakeSprite(guid, *entry->second);
    _spriteCache[guid] = sprite;
    return sprite;
}

std::shared_ptr<const Platform::Sprite> CreatureTextureManager::MakeSprite(const std::string& guid,
                                                                           const Platform::Texture2D& texture) const {
    // The rectangle counts from the bottom-left; rows are stored from the top. A texture smaller than
    // the rectangle gives what it has.
    const int width = std::clamp(_spriteRect.Width, 0, std::max(0, texture.Width - _spriteRect.X));
    // The inner max keeps the upper bound at 0 or more, as std::clamp requires. A texture 200 wide
    // and 300 high with the 256 square at 0, 0 gives a sprite of 200 by 256.
    const int height = std::clamp(_spriteRect.Height, 0, std::max(0, texture.Height - _spriteRect.Y));
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->Name = "Portrait_" + guid;
    sprite->Width = width;
    sprite->Height = height;
    sprite->Rgba.resize(static_cast<std::size_t>(width) * height * 4);
    // For that 300-row texture this is 300 - 0 - 256 = 44, so rows 44 to 299, the bottom ones, are
    // copied.
    const int firstRow = texture.Height - _spriteRect.Y - height;
    for (int row = 0; row < height; ++row) {
        const auto* from =
            &texture.Rgba[(static_cast<std::size_t>(firstRow + row) * texture.Width + _spriteRect.X) * 4];
        std::memcpy(&sprite->Rgba[static_cast<std::size_t>(row) * width * 4], from,
                    static_cast<std::size_t>(width) * 4);
    }
    return sprite;
}

}  // namespace Creatures
