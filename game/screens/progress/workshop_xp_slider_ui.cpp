/*
 * Polls the workshop's experience counter each frame and turns a changed total into a new target
 * for the slider. Update calls OnXPChanged on a change, eases the bar toward _target and ends a
 * glow whose time is up. OnEnable takes the current total as already shown, so experience gained
 * while the bar was disabled moves it without a glow.
 */
#include "game/screens/progress/workshop_xp_slider_ui.h"

#include <cmath>

#include "game/architecture/engine.h"
#include "game/creatures/xp.h"
#include "game/world/workshop.h"
#include "platform/audio/audio_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tweens.h"

namespace UI {

namespace {

// Null when there is no workshop system or it holds no counter; callers check for both at once.
const Creatures::Xp* WorkshopXp() {
    auto* workshop = Architecture::Engine::Interface()->GetSystem<World::Workshop>();
    return workshop ? workshop->Xp.get() : nullptr;
}

}  // namespace

float WorkshopXpSliderUI::LevelProgress() {
    const auto* xp = WorkshopXp();
    return xp ? xp->GetTotalProgressForCurrentLevel() : 0.0f;
}

void WorkshopXpSliderUI::Awake() {
    _slider = GetGameObject()->GetComponent<Platform::Slider>();
    _previousFillValue = _slider ? _slider->Value() : 0.0f;
}

void WorkshopXpSliderUI::OnEnable() {
    _target = LevelProgress();
    const auto* xp = WorkshopXp();
    _shownXp = xp ? xp->TotalXp : -1;
}

void WorkshopXpSliderUI::OnXPChanged(int totalXp) {
    _shownXp = totalXp;
    // Progress restarts within each level, so a fall from 0.9 to 0.1 means a level was gained,
    // while 0.1 to 0.4 only moves the bar.
    const float progress = LevelProgress();
    // One glow at a time: a second level-up while it runs plays no second sound.
    if (progress < _previousFillValue && !_isGlowing) {
        StartGlowEffect();
        Platform::AudioManager::Play(LEVEL_UP_SOUND);
    }
    _target = progress;
    _previousFillValue = progress;
}

void WorkshopXpSliderUI::StartGlowEffect() {
    _isGlowing = true;
    // Flag and end time are set before the image is checked, so without an image a running glow
    // still holds back a second sound for GLOW_SECONDS.
    _glowEndTime = Platform::Runtime::Current().Time() + GLOW_SECONDS;
    auto* glow = glowImage.Get();
    if (!glow) return;
    auto* object = glow->GetGameObject();
    object->SetActive(true);
    glow->SetAlpha(0);
    object->GetTransform().LocalScale = Platform::Vector3::One();
    // Two sequences alive together would both drive the image's alpha and scale.
    if (_glowSequence) _glowSequence->Kill();
    _glowSequence = Platform::Tweens::NewSequence();
    _glowSequence->Append(Platform::Tweens::Fade(glow, 1, 0.5f))
        .Join(Platform::Tweens::Scale(object, 1.2f, 1))
        .AppendInterval(0.5f)
        .Append(Platform::Tweens::Fade(glow, 0, 2))
        .Join(Platform::Tweens::Scale(object, 1.0f, 2));
}

void WorkshopXpSliderUI::StopGlowEffect() {
    _isGlowing = false;
    if (_glowSequence && _glowSequence->IsActive()) _glowSequence->Kill();
    _glowSequence = nullptr;
    if (auto* glow = glowImage.Get()) {
        glow->GetGameObject()->GetTransform().LocalScale = Platform::Vector3::One();
        glow->GetGameObject()->SetActive(false);
    }
}

void WorkshopXpSliderUI::Update() {
    if (const auto* xp = WorkshopXp(); xp && xp->TotalXp != _shownXp) OnXPChanged(xp->TotalXp);
    // A fresh half-second tween toward the target each frame eases the bar in; the last hair is
    // snapped, so an idle bar starts no tweens.
    if (_slider && _slider->Value() != _target) {
        // The old tween goes first, or it would keep moving the slider after the snap.
        if (_fill) _fill->Kill();
        if (std::abs(_slider->Value() - _target) < SNAP_DISTANCE) _slider->SetValue(_target);
        else _fill = Platform::Tweens::SliderValue(_slider, _target, EASE_SECONDS);
    }
    if (_isGlowing && Platform::Runtime::Current().Time() >= _glowEndTime) StopGlowEffect();
}

}  // namespace UI
