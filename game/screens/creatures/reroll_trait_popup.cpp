/*
 * Plays back a trait roll that has already been paid for and applied; nothing here changes the
 * creature. Open takes the RerollData and starts Animation, which shows the old rows, dissolves
 * them and pops in the new ones. Closing leads back to RespecView with the same creature.
 */
#include "game/screens/creatures/reroll_trait_popup.h"

#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/trait_reroll_row.h"
#include "platform/runtime/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"

namespace UI {

void RerollTraitPopup::Open(const ScreenManager::ViewData& data) {
    Popup::Open(data);
    _uis.clear();
    if (const auto* roll = data.Last<RerollData>()) _data = *roll;
    ClearTraits();
    if (auto* button = CompleteButton.Get()) button->SetActive(false);
    // An earlier run must end first, or two animations would add rows to the same list.
    StopCoroutine(_animation);
    _animation = StartCoroutine(Animation());
}

void RerollTraitPopup::Close() {
    StopCoroutine(_animation);
    Popup::Close();
    ScreenManager::ViewManager::OpenPopup<RespecView>(ScreenManager::ViewData(_data.Creature));
}

void RerollTraitPopup::ClearTraits() {
    if (auto* parent = TraitParent.Get())
        for (auto* child : parent->Children()) Platform::Destroy(child);
    _uis.clear();
}

RespecTraitUI* RerollTraitPopup::AddRow(const std::shared_ptr<Definitions::TraitDefinition>& trait, bool shown) {
    auto* object = TraitPrefab && TraitParent ? TraitPrefab(TraitParent.Get()) : nullptr;
    auto* row = object ? object->GetComponent<RespecTraitUI>() : nullptr;
    if (!row) return nullptr;
    row->Set(trait, _data.Creature ? _data.Creature->CurrentLevel : 1);
    object->SetActive(shown);
    _uis.push_back(row);
    return row;
}

Platform::Routine RerollTraitPopup::Animation() {
    for (const auto& trait : _data.OldTraits) AddRow(trait, true);
    // The old rows stand for one second and get another to dissolve, then each new row takes one.
    // With two new rows the complete button appears after about four seconds.
    co_await Platform::WaitForSeconds(1);
    // The old traits dissolve.
    for (auto* row : _uis) row->Fadeout();
    co_await Platform::WaitForSeconds(1);
    ClearTraits();
    for (const auto& trait : _data.NewTraits) AddRow(trait, false);
    // Iterates over a copy because the routine is suspended between rows, and a change to _uis in
    // that time would invalidate the loop.
    for (auto* row : std::vector<RespecTraitUI*>(_uis)) {
        row->Pop();
        co_await Platform::WaitForSeconds(1);
    }
    if (auto* button = CompleteButton.Get()) button->SetActive(true);
}

}  // namespace UI
