/*
 * Hides and shows the HUD through a canvas group that it adds to its own object in Awake. The two
 * signals arrive only between OnEnable and OnDisable, and each handler sets opacity, interaction
 * and raycast blocking together.
 */
#include "game/ui/hud/hud_hider.h"

#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "platform/runtime/game_object.h"

namespace UI {

namespace Signals = Architecture::Signals;

void HudHider::Awake() { _group = GetGameObject()->AddComponent<Platform::CanvasGroup>(); }

void HudHider::OnEnable() {
    Signals::SignalRegistry::Get<Signals::HideHud>().AddListener(this, &HudHider::HideHud);
    Signals::SignalRegistry::Get<Signals::ShowHud>().AddListener(this, &HudHider::ShowHud);
}

void HudHider::OnDisable() {
    Signals::SignalRegistry::Get<Signals::HideHud>().RemoveListener(this, &HudHider::HideHud);
    Signals::SignalRegistry::Get<Signals::ShowHud>().RemoveListener(this, &HudHider::ShowHud);
}

void HudHider::HideHud() {
    auto* group = _group.Get();
    if (!group) return;
    group->Interactable = false;
    // Only the group changes and the object stays active. Deactivating it would run OnDisable,
    // which drops the ShowHud listener, and the HUD could not come back by that signal.
    group->SetAlpha(0);
    group->BlocksRaycasts = false;
}

void HudHider::ShowHud() {
    auto* group = _group.Get();
    if (!group) return;
    group->Interactable = true;
    group->SetAlpha(1);
    group->BlocksRaycasts = true;
}

}  // namespace UI
