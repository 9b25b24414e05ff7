/*
 * Fades a decoration's scene object as the edited layer changes: enabling it subscribes to the
 * category signal, each signal picks the fade direction, and disabling it drops the subscription
 * and stops the fade.
 */
#include "game/world/world_decoration.h"

#include "game/architecture/signals/decoration_signals.h"
#include "game/architecture/signals/signal_registry.h"

namespace World {

void WorldDecoration::OnEnable() {
    // The listener tests this reference before calling, so it does nothing once the component is
    // gone.
    Platform::Ref<WorldDecoration> self(this);
    _category = ::Architecture::Signals::SignalRegistry::Get<::Architecture::Signals::SelectEditCategory>().AddListener(
        [self](Definitions::DecorationLayer layer) {
            if (self) self->OnEditCategory(layer);
        });
}

void WorldDecoration::OnDisable() {
    _category.Release();
    _fade.Kill();
}

void WorldDecoration::OnEditCategory(Definitions::DecorationLayer layer) {
    // None counts as a match for every decoration, while one without a Definition matches None
    // alone.
    const bool mine = layer == Definitions::DecorationLayer::None || (Definition && Definition->Layer == layer);
    if (mine) _fade.FadeIn(GetGameObject());
    else _fade.FadeOut(GetGameObject());
}

}  // namespace World
