/*
 * Places an experience bubble over its world point each frame and pays its experience into the
 * workshop when collected. PlaceAt sets the amount and the point, then LateUpdate keeps the bubble
 * in place. It ends in one of two ways, by Collect or by the lifetime routine begun in Start.
 */
#include "game/screens/progress/xp_clicker_popup.h"

#include <algorithm>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/creatures/xp.h"
#include "game/ui/ui_particle_spawner.h"
#include "game/world/workshop.h"
#include "platform/audio/audio_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/camera.h"

namespace UI {

// Taken at creation, so the spawner can place the bubble before its Start has run.
void XpClickerPopup::Awake() { _transform = GetGameObject()->GetComponent<Platform::RectTransform>(); }

void XpClickerPopup::Start() {
    _cam = Platform::Camera::Main();
    StartCoroutine(DestroyAfterLifetime());
}

Platform::Routine XpClickerPopup::DestroyAfterLifetime() {
    co_await Platform::WaitForSeconds(Architecture::Core::RemoteConfig::WorkshopSettings.XpPopupLifetimeInSeconds);
    Platform::Destroy(GetGameObject());
}

// PlaceAt may come before Start has set _cam, so the main camera is asked directly then. With no
// camera, the world x and y serve as the screen point.
Platform::Vector2 XpClickerPopup::ScreenPoint() const {
    const auto* camera = _cam ? _cam.Get() : Platform::Camera::Main();
    return camera ? camera->WorldToScreenPoint(WorldPosition) : Platform::Vector2{WorldPosition.x, WorldPosition.y};
}

void XpClickerPopup::LateUpdate() { Place(); }

void XpClickerPopup::PlaceAt(int xp, const Platform::Vector3& worldPosition) {
    Xp = xp;
    WorldPosition = worldPosition;
    Place();
}

void XpClickerPopup::Place() {
    // Without a rect transform the bubble is not moved, but it can still be collected.
    if (!_transform) return;
    const Platform::Vector2 screen = ScreenPoint();
    _transform->SetWorldPosition({screen.x, screen.y, 0});
}

void XpClickerPopup::Collect() {
    // A second tap before the bubble is gone at the end of the frame pays nothing more.
    if (_collected) return;
    _collected = true;
    auto* engine = Architecture::Engine::Interface();
    // Only the burst is clamped: 2 experience spawns 5 particles and 100 spawns 30, while AddXp
    // below gets the full amount.
    if (auto* spawner = engine->GetMono<UIParticleSpawner>())
        if (auto* particles = spawner->UIParticles.Get())
            particles->SpawnParticle(ScreenPoint(), std::clamp(Xp, MIN_PARTICLES, MAX_PARTICLES));
    if (auto* workshop = engine->GetSystem<World::Workshop>(); workshop && workshop->Xp) workshop->Xp->AddXp(Xp);
    Platform::AudioManager::Play(COLLECT_SOUND);
    Platform::Destroy(GetGameObject());
}

}  // namespace UI
