/*
 * Renders the portrait camera on request, copies what it drew into a texture of its own, files
 * that copy with the texture manager under the creature's Guid and then marks the creature's
 * portrait dirty.
 */
#include "game/creatures/portrait_camera.h"

#include "game/architecture/engine.h"
#include "game/common/transform_extensions.h"
#include "game/creatures/creature.h"
#include "game/creatures/creature_texture_manager.h"
#include "platform/runtime/game_object.h"

namespace Creatures {

::Architecture::IArchitecture* PortraitCamera::GetArchitecture() const { return ::Architecture::Engine::Interface(); }

// Looked up once and kept; while the lookup gives null it is tried again on the next call.
CreatureTextureManager* PortraitCamera::TextureManager() {
    if (!_textureManager) _textureManager = GetArchitecture()->GetSystem<CreatureTextureManager>();
    return _textureManager;
}

void PortraitCamera::Awake() { _cam = GetGameObject()->GetComponent<Platform::Camera>(); }

void PortraitCamera::UpdatePortrait(const std::shared_ptr<Creature>& creature) {
    // Stored before the checks, so a null creature replaces the old target while _texture keeps
    // the last picture.
    _targetCreature = creature;
    auto* cam = _cam.Get();
    if (!creature || !cam) return;
    cam->Render();
    if (!cam->TargetTexture) return;
    // A copy: the target is drawn over by the next portrait.
    _texture = Architecture::Extensions::TransformExtensions::ToTexture2D(*cam->TargetTexture);
    if (auto* manager = TextureManager()) manager->CreateCreatureTexture(creature->Guid, _texture);
    creature->SetPortraitDirty();
}

}  // namespace Creatures
