/*
 * Combines the alpha and input switches of the groups that apply to an object. The three Effective
 * queries pass a visitor to ForEachGroup, which climbs from the object through its parents.
 * Nothing is cached, so each call sees current values.
 */
#include "platform/ui/canvas_group.h"

#include "platform/runtime/game_object.h"

namespace Platform {

namespace {

// Walks the groups from the object upwards, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* object, F&& visit) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            visit(*g);
            // The stop takes effect after the whole object is visited, so other groups on it still
            // count.
            stop = stop || g->IgnoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { Alpha = Clamp01(alpha); }

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1;
    // Clamped again because Alpha can be set directly, bypassing SetAlpha.
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= Clamp01(g.Alpha); });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.Interactable; });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.BlocksRaycasts; });
    return on;
}

}  // namespace Platform
