/*
 * Listens for challenge changes while enabled; the signal carries no data, so each one asks the
 * manager afresh whether anything is uncollected.
 */
#include "game/ui/hud/challenge_hud_button.h"

#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/world/challenge_manager.h"

namespace UI {

namespace Signals = Architecture::Signals;

void ChallengeHUDButton::OnEnable() {
    Signals::SignalRegistry::Get<Signals::OnChallengesChanged>().AddListener(this,
                                                                             &ChallengeHUDButton::OnChallengesChanged);
}

void ChallengeHUDButton::OnDisable() {
    Signals::SignalRegistry::Get<Signals::OnChallengesChanged>().RemoveListener(
        this, &ChallengeHUDButton::OnChallengesChanged);
}

void ChallengeHUDButton::OnChallengesChanged() {
    auto* badge = UncollectedChallenges.Get();
    auto* challenges = CachedSystem(_challengeManager);
    // With the badge or the manager absent nothing is changed; otherwise the badge is switched
    // both on and off here.
    if (badge && challenges) badge->SetActive(challenges->HasUncollectedChallenges());
}

}  // namespace UI
