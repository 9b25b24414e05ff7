#pragma once

#include <string>

#include "game/screen_manager/popup.h"
#include "game/ui/generic_display_list_ui.h"
#include "platform/runtime/object.h"

namespace UI {

// The premium packs: the specials on top (the starter ones for a young workshop), the regular
// packs below.
class ShopView : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.ShopView")

    Platform::Ref<GenericDisplayListUI> SpecialsList;
    Platform::Ref<GenericDisplayListUI> PurchaseList;

    void Initialise() override;
    void Open(const ScreenManager::ViewData& data) override;
    void Close() override;

private:
    std::string _returnToView;
};

}  // namespace UI
