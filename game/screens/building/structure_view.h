/*
 * Declares the build menu's screen view, which keeps references to its StructureSlot rows and to
 * the buttons of its category tabs. Opening, closing and enabling reach it through the ScreenView
 * overrides, and filtering goes by station category. The slot template, parent object and build
 * controller are public fields, so the code that sets up the view supplies them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/architecture/i_system.h"
#include "game/screen_manager/screen_view.h"
#include "game/screens/building/structure_slot.h"
#include "game/vocabulary/definition_enums.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace World {
class WorldManager;
}

namespace UI {

// The build menu: one slot per station of the game, by category tab.
class StructureView : public ScreenManager::ScreenView, public Architecture::ICanGetSystem {
public:
    IDLE_TYPE_NAME("UI.StructureView")

    using SlotTemplate = std::function<Platform::GameObject*(Platform::GameObject* parent)>;

    // A callable that takes the parent and returns a raw game object pointer, so it can be empty
    // and its result can be null.
    SlotTemplate StructureSlotPrefab;
    Platform::Ref<Platform::ScrollRect> ScrollView;
    Platform::Ref<Platform::GameObject> StructureSlotParent;
    Platform::Ref<Platform::Button> PotionButton;
    Platform::Ref<Platform::Button> ScrollButton;
    Platform::Ref<Platform::Button> AmuletButton;
    Platform::Ref<Platform::Button> OtherButton;
    // Same function type that StructureSlot::SetFromDefinition takes for its build button.
    EnterBuildMode BuildController;

    void Open(const ScreenManager::ViewData& data) override;
    void Close() override;
    Architecture::IArchitecture* GetArchitecture() const override;

    // The tab buttons.
    void FilterPotions();
    void FilterScrolls();
    void FilterAmulet();
    void FilterOther();
    void FilterByCategory(Definitions::StationCategory category);
    void UpdateSlots();
    Platform::RectTransform* GetRectFromDefinition(const std::string& definitionName) const;
    void OnRefreshed() {}

    // Returned by reference, without a copy; resolve each entry with Get() and test it before use.
    const std::vector<Platform::Ref<StructureSlot>>& Slots() const { return _slots; }

protected:
    void OnEnable() override;

private:
    void PopulateList();
    void ChooseTab(Definitions::StationCategory category, Platform::Button* chosen);

    std::vector<Platform::Ref<StructureSlot>> _slots;
    bool _populated = false;
    World::WorldManager* _worldManager = nullptr;
};

}  // namespace UI
