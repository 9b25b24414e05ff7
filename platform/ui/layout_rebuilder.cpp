#include "platform/ui/layout_rebuilder.h"

#include <functional>

#include "platform/runtime/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

namespace {

void FitAndPlace(GameObject* object, bool onlyDirty) {
    auto* group = object->GetComponent<LayoutGroup>();
    if (group && !group->Enabled()) group = nullptr;
    if (onlyDirty && group && !group->NeedsRebuild()) group = nullptr;
    for (ContentSizeFitter* fitter : object->GetComponents<ContentSizeFitter>()) fitter->Fit();
    if (group) group->Rebuild();
}

void RebuildTree(GameObject* object) {
    if (!object->IsAlive() || !object->ActiveInHierarchy()) return;
    for (GameObject* child : object->Children()) RebuildTree(child);
    FitAndPlace(object, false);
}

// A parent that sized its children may have changed their own layouts: place again from the top.
void PlaceTopDown(GameObject* object) {
    if (!object->IsAlive() || !object->ActiveInHierarchy()) return;
    auto* group = object->GetComponent<LayoutGroup>();
    if (group && group->Enabled()) group->Rebuild();
    for (GameObject* child : object->Children()) PlaceTopDown(child);
}

void RebuildDirtyTree(GameObject* object) {
    if (!object->IsAlive() || !object->ActiveSelf()) return;
    for (GameObject* child : object->Children()) RebuildDirtyTree(child);
    FitAndPlace(object, true);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->IsAlive()) return;
    RebuildTree(rect->GetGameObject());
    PlaceTopDown(rect->GetGameObject());
}

void LayoutRebuilder::RebuildDirty() {
    for (Canvas* canvas : Canvas::ActiveRootCanvases()) RebuildDirtyTree(canvas->GetGameObject());
}

}  // namespace Platform
