/*
 * Renders the preview stage's camera at intervals and copies its pixels into a sprite for the
 * image on the same object.
 */
#include "game/screens/creatures/stage_preview_image.h"

#include <memory>

#include "game/architecture/engine.h"
#include "game/creatures/puppet_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/image.h"

namespace UI {

void StagePreviewImage::LateUpdate() {
    // The counter starts at 0, so the first call draws at once; with a spacing of 5, every fifth
    // call draws after that.
    if (--_framesUntilDraw > 0) return;
    _framesUntilDraw = FramesBetweenDraws;
    auto* image = GetGameObject()->GetComponent<Platform::Image>();
    auto* stage = Architecture::Engine::Interface()->GetMono<Creatures::PuppetManager>();
    auto* camera = stage ? stage->TargetCamera.Get() : nullptr;
    if (!image || !camera) return;
    camera->Render();
    if (!camera->TargetTexture) return;
    // A new picture only when the stage looks different, so the drawing side uploads it rarely.
    if (_shown && _shown->Rgba == camera->TargetTexture->Rgba && image->HasSprite()) return;
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->Name = "PreviewStage";
    sprite->Width = camera->TargetTexture->Width;
    sprite->Height = camera->TargetTexture->Height;
    sprite->Rgba = camera->TargetTexture->Rgba;
    // Remembered for the pixel comparison of the next draw, and done before the move below, which
    // empties the local pointer.
    _shown = sprite;
    image->SetSprite(std::move(sprite));
}

}  // namespace UI
