/*
 * Runs size fitters and layout groups over objects, either for a whole subtree or for the layout
 * objects found under canvases. ForceRebuildLayoutImmediate goes through the subtree twice, first
 * from the leaves up and then from the top down, and rebuilds every enabled group it reaches.
 * RebuildDirty makes one pass, deepest objects first, and rebuilds just the groups that report a
 * change.
 */
#include "platform/ui/layout_rebuilder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/runtime/game_object.h"
#include "platform/runtime/live_set.h"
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
    // Fitters run even when the group is skipped, and before Rebuild, so that the group places its
    // children after the fitting.
    for (ContentSizeFitter* fitter : object->GetComponents<ContentSizeFitter>()) fitter->Fit();
    if (group) group->Rebuild();
}

void RebuildTree(GameObject* object) {
    // An inactive or dead object ends the descent, so nothing below it is laid out either.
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

int Depth(const GameObject* object) {
    int depth = 0;
    for (const GameObject* p = object->Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

// Objects holding an enabled layout group or size fitter inside a live interface.
template <class T>
void CollectLayoutObjects(std::vector<GameObject*>& out) {
    for (T* component : LiveSet<T>::Snapshot()) {
        if (!component->IsActiveAndEnabled()) continue;
        GameObject* object = component->GetGameObject();
        if (object->GetComponentInParent<Canvas>()) out.push_back(object);
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->IsAlive()) return;
    RebuildTree(rect->GetGameObject());
    PlaceTopDown(rect->GetGameObject());
}

void LayoutRebuilder::RebuildDirty() {
    std::vector<GameObject*> objects;
    CollectLayoutObjects<LayoutGroup>(objects);
    CollectLayoutObjects<ContentSizeFitter>(objects);
    // An object with both a group and a fitter is collected twice. Sorting by address puts the
    // copies side by side, which unique needs to drop them.
    std::sort(objects.begin(), objects.end());
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    // Children before their parents, as the parents size themselves from their children.
    std::vector<std::pair<int, GameObject*>> byDepth;
    byDepth.reserve(objects.size());
    // Depth is negated so that an ascending sort puts the deepest first: depths 0, 2 and 1 become
    // -2, -1, 0.
    for (GameObject* object : objects) byDepth.emplace_back(-Depth(object), object);
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The state is checked again at each turn because the list was gathered before any of this
    // layout ran.
    for (const auto& [depth, object] : byDepth)
        if (object->IsAlive() && object->ActiveInHierarchy()) FitAndPlace(object, true);
}

}  // namespace Platform
