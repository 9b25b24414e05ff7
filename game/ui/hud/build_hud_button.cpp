/*
 * Switches a badge object on or off by asking whether at least one station definition passes
 * StationBuildTest. The definitions are loaded into a list up front, and each resource signal then
 * walks that list against the workshop, wallet and world. The subscription lasts from OnEnable to
 * OnDisable, so the badge isn't re-evaluated while the component is disabled.
 */
#include "game/ui/hud/build_hud_button.h"

#include "game/architecture/definition_library.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/inventory/inventory_manager.h"
#include "game/ui/hud/station_build_test.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"

namespace UI {

namespace Signals = Architecture::Signals;

// The list is taken at creation too, so a wallet change before the first frame has one to walk.
void BuildHudButton::Awake() { TakeDefinitions(); }

// Reads the list a second time, replacing the one from Awake.
void BuildHudButton::Start() { TakeDefinitions(); }

void BuildHudButton::TakeDefinitions() {
    _defs = Architecture::Core::DefinitionLibrary::instance()->GetAll<Definitions::StationDefinition>();
    _hasDefs = true;
}

void BuildHudButton::OnEnable() {
    Signals::SignalRegistry::Get<Signals::OnResourceChanged>().AddListener(this, &BuildHudButton::OnResourceChanged);
}

void BuildHudButton::OnDisable() {
    Signals::SignalRegistry::Get<Signals::OnResourceChanged>().RemoveListener(this, &BuildHudButton::OnResourceChanged);
}

// Both arguments are ignored: a change to one resource can affect the price of several stations,
// so the whole test runs again.
void BuildHudButton::OnResourceChanged(Inventory::ResourceType, std::int32_t) {
    auto* badge = Obj.Get();
    auto* workshop = CachedSystem(_workshop);
    auto* wallet = CachedSystem(_inventoryManager);
    auto* world = CachedSystem(_worldManager);
    // With a piece missing the badge keeps its last state instead of being switched off.
    if (!badge || !workshop || !wallet || !world) return;
    bool canBuild = false;
    for (const auto& definition : _defs)
        if (definition && StationBuildTest::CanBuild(*definition, *workshop, *wallet, *world)) {
            canBuild = true;
            break;
        }
    badge->SetActive(canBuild);
}

}  // namespace UI
