/*
 * Declares the popup that shows a finished trait roll, keeping its own RerollData, the rows now on
 * display and the handle of the running animation.
 */
#pragma once

#include <functional>
#include <vector>

#include "game/screen_manager/popup.h"
#include "game/screens/creatures/trait_reroll_view.h"
#include "platform/runtime/routine.h"

namespace UI {

class RespecTraitUI;

// The result of a trait roll: the old traits fade, the new ones pop in one by one.
class RerollTraitPopup : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.RerollTraitPopup")
    using RowTemplate = std::function<Platform::GameObject*(Platform::GameObject* parent)>;

    // Makes one row object under the given parent. While it is empty, AddRow adds nothing.
    RowTemplate TraitPrefab;
    Platform::Ref<Platform::GameObject> TraitParent;
    Platform::Ref<Platform::GameObject> CompleteButton;

    void Open(const ScreenManager::ViewData& data) override;
    void Close() override;
    void ClearTraits();

    const RerollData& Data() const { return _data; }
    const std::vector<RespecTraitUI*>& Rows() const { return _uis; }

private:
    Platform::Routine Animation();
    RespecTraitUI* AddRow(const std::shared_ptr<Definitions::TraitDefinition>& trait, bool shown);

    // Raw pointers to components on the children of TraitParent, so the list has to be emptied
    // whenever those children are destroyed.
    std::vector<RespecTraitUI*> _uis;
    RerollData _data;
    Platform::RoutineHandle _animation;
};

}  // namespace UI
