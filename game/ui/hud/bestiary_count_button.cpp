/*
 * Shows the creature total and lights a badge when a signalled count exceeds the last one seen.
 * _previousCreatureCount is that baseline, set on enabling and moved by each signal.
 */
#include "game/ui/hud/bestiary_count_button.h"

#include <fmt/format.h>

#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/creatures/creature_manager.h"

namespace UI {

namespace Signals = Architecture::Signals;

void BestiaryCountButton::Awake() {
    HideNewIndicator();
    _button = GetGameObject()->GetComponent<Platform::Button>();
    if (auto* button = _button.Get()) {
        Platform::Ref<BestiaryCountButton> self(this);
        // The handler captures a Ref and tests it on each press instead of relying on a bare
        // `this`.
        button->onClick.AddListener([self] {
            if (auto* counter = self.Get()) counter->OnButtonPressed();
        });
    }
}

void BestiaryCountButton::OnEnable() {
    Signals::SignalRegistry::Get<Signals::OnCreatureCountChanged>().AddListener(this, &BestiaryCountButton::OnChanged);
    if (auto* roster = CachedSystem(_creatureManager)) {
        // The current total becomes the baseline without lighting the badge, so a rise that
        // happened while disabled goes unmarked.
        _previousCreatureCount = roster->TotalCreatureCount();
        ShowCount(_previousCreatureCount);
    }
}

void BestiaryCountButton::OnDisable() {
    Signals::SignalRegistry::Get<Signals::OnCreatureCountChanged>().RemoveListener(this,
                                                                                   &BestiaryCountButton::OnChanged);
}

void BestiaryCountButton::ShowCount(int count) {
    // Pads to at least two digits: 7 shows as 07, 123 stays 123.
    if (auto* label = Label.Get()) label->SetText(fmt::format("{:02}", count));
}

void BestiaryCountButton::OnChanged(std::int32_t count) {
    ShowCount(count);
    if (count > _previousCreatureCount)
        if (auto* badge = newIndicatorSprite.Get()) badge->SetActive(true);
    // Falls move the baseline too: going 5, 4, 5 lights the badge on the last step.
    _previousCreatureCount = count;
}

void BestiaryCountButton::OnButtonPressed() { HideNewIndicator(); }

void BestiaryCountButton::HideNewIndicator() {
    if (auto* badge = newIndicatorSprite.Get()) badge->SetActive(false);
}

}  // namespace UI
