/*
 * Shows the chosen background and shifts it with the camera. Awake subscribes to the change
 * signal, then shows the world's current background or, without one, Default. Later signals reach
 * ChangeBackground, which replaces picture, wall tint, screen profile and particle effect
 * together. Update moves the object each frame from the start position taken in Awake, and
 * OnDestroy ends the subscription.
 */
#include "game/world/background_controller.h"

#include "game/architecture/engine.h"
#include "game/architecture/signals/decoration_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/world/world_manager.h"
#include "platform/assets/asset_loader.h"

namespace World {

void BackgroundController::Awake() {
    // The listener holds a Ref instead of a bare this, so a signal that arrives after the
    // component is destroyed does nothing.
    Platform::Ref<BackgroundController> self(this);
    _changed = ::Architecture::Signals::SignalRegistry::Get<::Architecture::Signals::OnChangedBackground>().AddListener(
        [self](const std::shared_ptr<Definitions::DecorationDefinition>& background) {
            if (self) self->ChangeBackground(background);
        });
    auto* world = ::Architecture::Engine::Interface()->GetSystem<WorldManager>();
    const auto shown = world->CurrentBackground ? world->CurrentBackground : Default;
    if (shown) Show(*shown);
    _cam = Platform::Camera::Main();
    _startpos = GetTransform().Position().x;
    if (shown && !shown->ParticleEffectPrefab.empty())
        _currentParticleEffect = SpawnEffect(shown->ParticleEffectPrefab);
}

void BackgroundController::Show(const Definitions::DecorationDefinition& background) {
    if (Renderer) Renderer->SetSprite(background.DisplaySprite);
    if (!Wall || !background.DisplaySprite) return;
    // The wall takes its colour from the sprite's manifest recipe; when the manifest has no entry
    // of that name, the wall keeps its earlier tint.
    if (const auto* entry = Platform::AssetLoader::Current().Manifest().Find(background.DisplaySprite->Name))
        Wall->Tint = {entry->Recipe.Fill.r, entry->Recipe.Fill.g, entry->Recipe.Fill.b, 1};
}

void BackgroundController::OnDestroy() { _changed.Release(); }

Platform::GameObject* BackgroundController::SpawnEffect(const std::string& key) {
    auto loaded = Platform::AssetLoader::Current().LoadTemplate(key);
    // A template that is not ready at once counts as missing: the background then simply has no
    // effect.
    if (!loaded.IsCompleted() || !loaded.Result().IsValid()) return nullptr;
    auto handle = loaded.Result();
    Platform::GameObject* effect = handle->Instantiate(GetGameObject());
    handle.Release();
    if (effect) effect->GetTransform().SetPosition(GetTransform().Position());
    return effect;
}

void BackgroundController::ChangeBackground(const std::shared_ptr<Definitions::DecorationDefinition>& background) {
    if (!background) return;
    Show(*background);
    if (PostProcessVolume)
        PostProcessVolume->Profile = background->ProcessProfile.empty() ? Fallback : background->ProcessProfile;
    // The effect always follows the background: fireflies do not stay behind on a plain one.
    if (auto* current = _currentParticleEffect.Get()) Platform::Destroy(current);
    // Cleared before the test below, so a background without an effect leaves no reference to the
    // old one.
    _currentParticleEffect = nullptr;
    if (!background->ParticleEffectPrefab.empty())
        _currentParticleEffect = SpawnEffect(background->ParticleEffectPrefab);
}

void BackgroundController::Update() {
    if (!_cam) _cam = Platform::Camera::Main();
    if (!_cam) return;
    auto& transform = GetTransform();
    Platform::Vector3 position = transform.Position();
    // Worked out afresh from the camera's absolute position, so no error builds up over frames.
    // With a factor of 0.25, a start at 2 and the camera at 8, x becomes 8 * 0.25 + 2 = 4.
    position.x = _cam->GetTransform().Position().x * ParallaxEffect + _startpos;
    transform.SetPosition(position);
}

}  // namespace World
