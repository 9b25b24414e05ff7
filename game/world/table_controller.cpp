/*
 * Keeps the table's sprite in step with the chosen decoration. Awake subscribes to the change
 * signal and then shows the present choice, so the first look and later changes both pass through
 * Show; OnDestroy ends the subscription.
 */
#include "game/world/table_controller.h"

#include "game/architecture/engine.h"
#include "game/architecture/signals/decoration_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/world/world_manager.h"

namespace World {

void TableController::Awake() {
    // The listener captures this reference instead of a bare this, so it can test whether the
    // component still exists.
    Platform::Ref<TableController> self(this);
    _changed = ::Architecture::Signals::SignalRegistry::Get<::Architecture::Signals::OnChangedTable>().AddListener(
        [self](const std::shared_ptr<Definitions::DecorationDefinition>& table) {
            if (self) self->Show(table);
        });
    auto* world = ::Architecture::Engine::Interface()->GetSystem<WorldManager>();
    Show(world->CurrentTable ? world->CurrentTable : Default);
}

void TableController::OnDestroy() { _changed.Release(); }

void TableController::Show(const std::shared_ptr<Definitions::DecorationDefinition>& table) {
    // A null table leaves the sprite that is already showing.
    if (Renderer && table) Renderer->SetSprite(table->DisplaySprite);
}

}  // namespace World
