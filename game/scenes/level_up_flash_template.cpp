/*
 * Attaches the flash component to host and creates its two pictures under over, inactive and with
 * zero alpha, then hands them to the component. Host and over may be different objects, and hiding
 * the pictures does not switch off the component's own object.
 */
#include "game/scenes/level_up_flash_template.h"

#include "game/scenes/kit/widget_kit.h"

namespace Scenes::LevelUpFlashTemplate {

namespace {

constexpr float RAY_SIZE = 320;
constexpr float GLOW_SIZE = 240;
constexpr const char* RAY_SPRITE = "LevelUpRays";
constexpr const char* GLOW_SPRITE = "LevelUpGlow";

Platform::Image* HiddenPicture(const char* name, const char* sprite, Platform::GameObject* over,
                               Platform::Vector2 position, float size, Platform::Color color) {
    // The false turns off taps, so the picture does not block what it covers.
    auto* picture = Kit::Backdrop(Kit::Placed(name, over, Kit::CENTRE, {size, size}, position), color, false);
    picture->SetSprite(sprite);
    picture->GetGameObject()->SetActive(false);
    return picture;
}

}  // namespace

Screens::LevelUpFlash* Build(Platform::GameObject* host, Platform::GameObject* over, Platform::Vector2 position,
                             Screens::LevelUpFlash::Timings timing) {
    auto* flash = host->AddComponent<Screens::LevelUpFlash>();
    flash->Timing = timing;
    // Both start see-through; the flash fades them in.
    flash->Ray = HiddenPicture("LevelUpRay", RAY_SPRITE, over, position, RAY_SIZE, {1, 0.9f, 0.4f, 0});
    // Created after the rays, so the smaller glow draws over them.
    flash->Glow = HiddenPicture("LevelUpGlow", GLOW_SPRITE, over, position, GLOW_SIZE, {1, 1, 0.7f, 0});
    return flash;
}

}  // namespace Scenes::LevelUpFlashTemplate
