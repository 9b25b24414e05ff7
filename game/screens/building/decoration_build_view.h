#pragma once

#include <memory>

#include "game/definitions/decoration_definition.h"
#include "game/screen_manager/popup.h"
#include "game/screens/building/structure_slot.h"
#include "game/ui/generic_display_list_ui.h"
#include "game/vocabulary/definition_enums.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"

namespace Inventory {
class InventoryManager;
}

namespace UI {

// The owned decorations of one kind: floor pieces go to build mode, a table or background is
// swapped at once; with none owned, a way to the furniture shop.
class DecorationBuildView : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.DecorationBuildView")

    static constexpr const char* CANNOT_AFFORD = "Cannot Afford!";

    EnterBuildMode BuildController;
    Platform::Ref<GenericDisplayListUI> DisplayList;
    Platform::Ref<Platform::GameObject> GetMoreButton;
    Platform::Ref<Platform::Button> StructureButton;
    Platform::Ref<Platform::Button> RugButton;
    Platform::Ref<Platform::Button> BackgroundButton;
    Platform::Ref<Platform::Button> TableButton;
    // Surface pieces have a tab of their own, or nothing would ever list them.
    Platform::Ref<Platform::Button> SurfaceButton;

    void Open(const ScreenManager::ViewData& data) override;

    // The tab buttons.
    void FilterStructure() { Filter(Definitions::StructureCategory::Structure); }
    void FilterRugs() { Filter(Definitions::StructureCategory::Rugs); }
    void FilterSurface() { Filter(Definitions::StructureCategory::Surface); }
    void FilterTable() { Filter(Definitions::StructureCategory::Table); }
    void FilterBackground() { Filter(Definitions::StructureCategory::Background); }
    void Filter(Definitions::StructureCategory category);
    void OpenDecorationShop();

    Definitions::StructureCategory Category() const { return _category; }

private:
    void MarkTab(Definitions::StructureCategory category);
    void Choose(const std::shared_ptr<Definitions::DecorationDefinition>& decoration);
    Inventory::InventoryManager* Inventory();

    // The starting value decides the first tab when Open is given no category.
    Definitions::StructureCategory _category = Definitions::StructureCategory::Structure;
    // Not owned; Inventory() fills it on first use.
    Inventory::InventoryManager* _inventoryManager = nullptr;
};

}  // namespace UI
