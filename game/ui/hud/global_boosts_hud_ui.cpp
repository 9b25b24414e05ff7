/*
 * Keeps one HUD row per workshop boost. Start subscribes to the added and removed signals and then
 * fills the list from the boosts already active, and both routes create rows through OnBoostAdded.
 * Removal finds a row by its boost, and OnDestroy ends both subscriptions.
 */
#include "game/ui/hud/global_boosts_hud_ui.h"

#include "game/architecture/engine.h"
#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/world/workshop.h"

namespace UI {

namespace Signals = Architecture::Signals;

// The subscriptions last until OnDestroy, so disabling the component doesn't end them and the list
// can still follow changes.
void GlobalBoostsHUDUI::Start() {
    Signals::SignalRegistry::Get<Signals::OnBoostAdded>().AddListener(this, &GlobalBoostsHUDUI::OnBoostAdded);
    Signals::SignalRegistry::Get<Signals::OnBoostRemoved>().AddListener(this, &GlobalBoostsHUDUI::OnBoostRemoved);
    InitialiseBoosts();
}

void GlobalBoostsHUDUI::OnDestroy() {
    Signals::SignalRegistry::Get<Signals::OnBoostAdded>().RemoveListener(this, &GlobalBoostsHUDUI::OnBoostAdded);
    Signals::SignalRegistry::Get<Signals::OnBoostRemoved>().RemoveListener(this, &GlobalBoostsHUDUI::OnBoostRemoved);
}

void GlobalBoostsHUDUI::InitialiseBoosts() {
    auto* workshop = Architecture::Engine::Interface()->GetSystem<World::Workshop>();
    if (!workshop) return;
    // A copy: a row's creation must not walk the workshop's own list.
    const auto boosts = workshop->ActiveBoosts();
    for (const auto& boost : boosts) OnBoostAdded(boost);
}

void GlobalBoostsHUDUI::OnBoostAdded(const std::shared_ptr<World::Boost>& boost) {
    auto* parent = Parent.Get();
    // The template is a std::function, and calling an empty one would throw, so it is checked
    // together with the parent.
    if (!boost || !parent || !HUDBoostPrefab) return;
    auto* object = HUDBoostPrefab(parent);
    auto* row = object ? object->GetComponent<BoostUI>() : nullptr;
    if (!row) return;
    row->Set(boost);
    _trackedBoosts.emplace_back(row);
}

void GlobalBoostsHUDUI::OnBoostRemoved(const std::shared_ptr<World::Boost>& boost) {
    // Erasing invalidates the iterator, so the row pointer is taken first and the loop returns
    // right after the removal. One call removes at most one row: a boost added twice needs two
    // removals. A boost without a row is ignored.
    for (auto it = _trackedBoosts.begin(); it != _trackedBoosts.end(); ++it) {
        auto* row = it->Get();
        if (!row || row->CurrentBoost != boost) continue;
        _trackedBoosts.erase(it);
        Platform::Destroy(row->GetGameObject());
        return;
    }
}

// Hands out plain pointers that own nothing, in tracking order, leaving out references that
// resolve to null.
std::vector<BoostUI*> GlobalBoostsHUDUI::Rows() const {
    std::vector<BoostUI*> rows;
    for (const auto& ref : _trackedBoosts)
        if (auto* row = ref.Get()) rows.push_back(row);
    return rows;
}

}  // namespace UI
