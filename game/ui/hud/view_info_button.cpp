/*
 * Opens an InfoPopup on each press, passing the button's text as its view data.
 */
#include "game/ui/hud/view_info_button.h"

#include "game/screen_manager/view_manager.h"
#include "game/ui/info_popup.h"

namespace UI {

void ViewInfoButton::Pressed() { ScreenManager::ViewManager::OpenPopup<InfoPopup>(ScreenManager::ViewData(_infoText)); }

}  // namespace UI
