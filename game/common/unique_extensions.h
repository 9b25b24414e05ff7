/*
 * Hands out the display sprite held by a definition as a pointer to const, so callers cannot
 * change it.
 */
#pragma once

#include <memory>

#include "game/definitions/core_definition.h"

namespace Architecture::Extensions {

class UniqueExtensions {
public:
    // The record's display sprite.
    static std::shared_ptr<const Platform::Sprite> GetDisplaySprite(const Definitions::CoreDefinition& definition) {
        return definition.DisplaySprite;
    }
};

}  // namespace Architecture::Extensions
