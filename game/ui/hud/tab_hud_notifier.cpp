/*
 * Sets a tab's badge on each enable by running StationBuildTest over the enabled stations of the
 * tab's category. It subscribes to no signal, so the badge stays as it is until the tab is enabled
 * again.
 */
#include "game/ui/hud/tab_hud_notifier.h"

#include "game/architecture/definition_library.h"
#include "game/inventory/inventory_manager.h"
#include "game/ui/hud/station_build_test.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"

namespace UI {

void TabHudNotifier::OnEnable() {
    // The filtered list is built on the first enable and then reused, so Category must be set
    // before that; a later change has no effect.
    if (!_hasDefs) {
        const Definitions::StationCategory category = Category;
        _defs = Architecture::Core::DefinitionLibrary::instance()->GetAll<Definitions::StationDefinition>(
            [category](const std::shared_ptr<Definitions::StationDefinition>& d) {
                return d->IsEnabled && d->StationCategory == category;
            });
        _hasDefs = true;
    }
    auto* badge = Obj.Get();
    auto* workshop = CachedSystem(_workshop);
    auto* wallet = CachedSystem(_inventoryManager);
    auto* world = CachedSystem(_worldManager);
    if (!badge || !workshop || !wallet || !world) return;
    bool canBuild = false;
    for (const auto& definition : _defs)
        if (definition && StationBuildTest::CanBuild(*definition, *workshop, *wallet, *world)) canBuild = true;
    badge->SetActive(canBuild);
}

}  // namespace UI
