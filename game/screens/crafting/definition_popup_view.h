#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/definitions/item_definition.h"
#include "game/screen_manager/popup.h"
#include "game/screens/crafting/i_can_request_definition.h"
#include "game/ui/generic_display_list_ui.h"
#include "platform/runtime/object.h"

namespace UI::Util {

// Which items the picker offers.
using ItemFilter = std::function<bool(const Definitions::ItemDefinition&)>;

// The ingredient picker: the items usable in recipes, those a built station makes first; a pick
// answers the requester and closes the popup.
class DefinitionPopupView : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.Util.DefinitionPopupView")

    Platform::Ref<GenericDisplayListUI> ListDisplay;

    void Open(const ScreenManager::ViewData& data) override;

private:
    void TakeRequest(const ScreenManager::ViewData& data);
    Inventory::ICanRequestDefinition* Requester() const;
    void OnPicked(const std::shared_ptr<Definitions::ItemDefinition>& item);

    ItemFilter _listQuery;
    std::vector<std::shared_ptr<Definitions::ItemDefinition>> foundList;
    Inventory::ICanRequestDefinition* _requester = nullptr;
    // Set when the requester is a scene object, so a destroyed one is never answered.
    std::shared_ptr<Platform::LifeToken> _requesterLife;
};

}  // namespace UI::Util
