#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/architecture/a_system.h"
#include "game/vocabulary/i_persistent.h"
#include "platform/assets/sprite.h"
#include "platform/persistence/save_serializer.h"
#include "platform/world/texture_2d.h"

namespace Creatures {

// The in-memory cache of creature portraits by creature guid; portraits are never saved.
class CreatureTextureManager : public ::Architecture::ASystem, public ::Architecture::IPersistent {
public:
    IDLE_TYPE_NAME("Creatures.CreatureTextureManager")

    // The side of the square a portrait sprite shows, from the texture's bottom-left corner.
    static constexpr int PORTRAIT_TEXTURE_SIZE = 256;
    static constexpr const char* CACHE_FILE_NAME = "Portraits.cache";

    struct SpriteRect {
        int X = 0, Y = 0, Width = 0, Height = 0;
    };

    void Initialise() override;
    void Save(const Platform::SaveFileSettings&) override {}
    void Load(const Platform::SaveFileSettings&) override {}

    // Stores the creature's newest portrait; its sprite is rebuilt on the next request.
    void CreateCreatureTexture(const std::string& guid, std::shared_ptr<const Platform::Texture2D> texture);
    // The creature's portrait sprite, or nothing (logged) when it has no portrait.
    std::shared_ptr<const Platform::Sprite> RequestOrCreateSprite(const std::string& guid);

    bool HasTexture(const std::string& guid) const { return _textureCache.count(guid) != 0; }

private:
    std::shared_ptr<const Platform::Sprite> MakeSprite(const std::string& guid,
                                                       const Platform::Texture2D& texture) const;

    std::map<std::string, std::shared_ptr<const Platform::Texture2D>> _textureCache;
    std::map<std::string, std::shared_ptr<const Platform::Sprite>> _spriteCache;
    SpriteRect _spriteRect;
    Platform::SaveFileSettings _settings;
};

}  // namespace Creatures
