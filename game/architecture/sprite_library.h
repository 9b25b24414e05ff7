#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/definitions/core_definition.h"
#include "game/vocabulary/resource_type.h"
#include "platform/assets/sprite.h"

namespace Architecture::Core {

// Sprites by name, cached while they stay loaded, and the currency icons.
class SpriteLibrary {
public:
    static std::shared_ptr<const Platform::Sprite> LoadSprite(const std::string& name);
    static std::shared_ptr<const Platform::Sprite> GetSpriteForDefinition(
        const Definitions::CoreDefinition& definition);
    // Nothing for None; std::out_of_range naming "type" for a value that is no currency.
    static std::shared_ptr<const Platform::Sprite> GetResourceSprite(Inventory::ResourceType type);

    static void ResetForTests();

private:
    // The cache does not keep a sprite loaded: an entry whose sprite was unloaded is loaded again.
    static inline std::map<std::string, std::weak_ptr<const Platform::Sprite>> _spriteCache;
};

}  // namespace Architecture::Core
