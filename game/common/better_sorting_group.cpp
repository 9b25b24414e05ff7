/*
 * Copies Layer into the sorting group of the same object, on every frame or on demand through
 * UpdateGUI.
 */
#include "game/common/better_sorting_group.h"

#include "platform/runtime/game_object.h"

namespace Architecture::Core {

void BetterSortingGroup::Awake() { _sorting = GetGameObject()->GetComponent<Platform::SortingGroup>(); }

void BetterSortingGroup::Update() { Apply(); }

void BetterSortingGroup::UpdateGUI() {
    if (!_sorting) _sorting = GetGameObject()->GetComponent<Platform::SortingGroup>();
    Apply();
}

void BetterSortingGroup::Apply() {
    // Without a sorting group, or once it is destroyed, nothing happens.
    if (Platform::SortingGroup* sorting = _sorting.Get()) sorting->Order = Layer;
}

}  // namespace Architecture::Core
