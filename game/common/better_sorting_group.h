#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/world/sorting_group.h"

namespace Architecture::Core {

// Keeps its object's sorting group at the wanted draw order.
class BetterSortingGroup : public Platform::Component {
public:
    int Layer = 0;

    // Authoring hook: finds the sorting group when not yet known and applies Layer at once.
    void UpdateGUI();

protected:
    void Awake() override;
    // Applied every frame, so a changed Layer shows on the next frame.
    void Update() override;

private:
    void Apply();

    Platform::Ref<Platform::SortingGroup> _sorting;
};

}  // namespace Architecture::Core
