/*
 * Shows the local time with a matching picture, and fades an info panel in and out on a click.
 * FixedUpdate calls TickTime, which touches the widgets only when the minute or a widget has
 * changed. Start hides the panel and connects the click, and the fade sequence it starts also
 * serves as the guard against a second click.
 */
#include "game/ui/hud/time_hud_controller.h"

#include "game/ui/hud/hud_time_format.h"
#include "platform/core/clock.h"
#include "platform/runtime/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"

namespace UI {

void TimeHudController::Start() {
    if (auto* group = popupGroup.Get()) {
        group->SetAlpha(0);
        // Nothing here turns this on again, so the panel lets clicks through even while it is
        // visible.
        group->BlocksRaycasts = false;
    }
    if (auto* button = GetGameObject()->GetComponent<Platform::Button>()) {
        // The callback holds a reference instead of a raw this and checks it on each click, so it
        // doesn't rely on the clock outliving the button.
        Platform::Ref<TimeHudController> self(this);
        button->onClick.AddListener([self] {
            if (auto* clock = self.Get()) clock->OnClockClicked();
        });
    }
}

void TimeHudController::FixedUpdate() { TickTime(); }

const std::string& TimeHudController::SpriteForHour(int hour) const {
    if (hour >= 7 && hour <= 11) return MorningSprite;
    if (hour >= 12 && hour <= 17) return DaySprite;
    if (hour >= 18 && hour <= 21) return EveningSprite;
    return NightSprite;
}

void TimeHudController::TickTime() {
    const Platform::LocalDateTime now = Platform::Clock::LocalNow();
    auto* label = TimeLabel.Get();
    auto* image = TimeOfDayImage.Get();
    // A fixed step comes many times a minute, and what the clock shows changes only with the minute.
    const Shown shown{now.Hour * 60 + now.Minute, label, image};
    // 13:05 becomes minute 785. The widget pointers are part of the comparison, so a newly
    // assigned label or image is filled at the next step and not at the next minute.
    if (shown == _shown) return;
    _shown = shown;
    if (label) label->SetText(HudTimeFormat::ClockTime(now));
    if (image) {
        const std::string& sprite = SpriteForHour(now.Hour);
        // Several hours share a picture, so the sprite is set only when its name differs.
        if (image->SpriteName() != sprite) image->SetSprite(sprite);
    }
}

void TimeHudController::OnClockClicked() {
    auto* group = popupGroup.Get();
    if (!group) return;
    // Clicks are ignored until the panel has faded out again: with the default fade of 1 second
    // and the hold of 5, that takes 7 seconds.
    if (_fadeSequence && _fadeSequence->IsPlaying()) return;
    _fadeSequence = Platform::Tweens::NewSequence();
    _fadeSequence->Append(Platform::Tweens::Fade(group, 1, fadeDuration));
    _fadeSequence->AppendInterval(PANEL_HOLD_SECONDS);
    _fadeSequence->Append(Platform::Tweens::Fade(group, 0, fadeDuration));
}

}  // namespace UI
