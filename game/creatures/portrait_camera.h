/*
 * Links a camera to the portrait cache. UpdatePortrait stores a picture under the creature's guid,
 * and the same picture stays readable through LastPortrait until the next one replaces it.
 */
#pragma once

#include <memory>

#include "game/architecture/i_system.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/world/camera.h"
#include "platform/world/texture_2d.h"

namespace Creatures {

class Creature;
class CreatureTextureManager;

// Photographs the preview stage and files the picture as the creature's portrait.
class PortraitCamera : public Platform::Component, public ::Architecture::ICanGetSystem {
public:
    ::Architecture::IArchitecture* GetArchitecture() const override;
    CreatureTextureManager* TextureManager();

    void UpdatePortrait(const std::shared_ptr<Creature>& creature);

    // Null until a first portrait has been taken.
    const std::shared_ptr<const Platform::Texture2D>& LastPortrait() const { return _texture; }

    std::string TypeName() const override { return "PortraitCamera"; }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::Camera> _cam;
    // Shared with the texture manager and const, so neither side changes the other's picture.
    std::shared_ptr<const Platform::Texture2D> _texture;
    std::shared_ptr<Creature> _targetCreature;
    CreatureTextureManager* _textureManager = nullptr;
};

}  // namespace Creatures
