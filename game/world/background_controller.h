#pragma once

#include <memory>
#include <string>

#include "game/architecture/signals/signal.h"
#include "game/definitions/decoration_definition.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/world/camera.h"
#include "platform/world/post_process_volume.h"
#include "platform/world/sprite_renderer.h"

namespace World {

// The scrolling background: the chosen one (or the default), its screen effect and its particle
// effect; it moves a quarter as far as the camera, so it looks distant.
class BackgroundController : public Platform::Component {
public:
    float ParallaxEffect = 0.25f;
    Platform::Ref<Platform::SpriteRenderer> Renderer;
    // A plain wall behind the picture in its own ground colour, so no edge shows at any zoom or pan.
    Platform::Ref<Platform::SpriteRenderer> Wall;
    std::shared_ptr<Definitions::DecorationDefinition> Default;
    // The profile of backgrounds without their own.
    std::string Fallback;
    Platform::Ref<Platform::PostProcessVolume> PostProcessVolume;

    Platform::GameObject* CurrentParticleEffect() const { return _currentParticleEffect.Get(); }
    void ChangeBackground(const std::shared_ptr<Definitions::DecorationDefinition>& background);

    std::string TypeName() const override { return "BackgroundController"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(const Definitions::DecorationDefinition& background);
    Platform::GameObject* SpawnEffect(const std::string& key);

    float _length = 0;
    float _startpos = 0;
    Platform::Ref<Platform::Camera> _cam;
    Platform::Ref<Platform::GameObject> _currentParticleEffect;
    ::Architecture::Signals::Subscription _changed;
};

}  // namespace World
