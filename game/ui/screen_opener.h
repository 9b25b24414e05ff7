#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/vocabulary/view_data.h"

namespace ScreenManager {
class UIElement;
}

namespace UI {

// Opens a game screen by its type name ("MailboxPopup", or the full "UI.MailboxPopup"), where the
// name is data: a scene's buttons and the player port. Code opens by type (ViewManager::OpenView).
// A screen not in the scene is logged and nothing opens; the start-up checks every such name.
class ScreenOpener {
public:
    // Views open as a typed opening does, the stacked views closed and the data given at open;
    // popups open over what is shown, with the data.
    static bool Open(std::string_view typeName, const ScreenManager::ViewData& data = ScreenManager::ViewData());
    // The view or popup of that type name; none when the scene has none.
    static ScreenManager::UIElement* Find(std::string_view typeName);

    // A name the scene will open by (a button's screen): the start-up checks it with the others.
    static void Require(std::string_view typeName);
    // The required names, and those the model opens through the player port, that name no screen
    // of the loaded scene; in the order required.
    static std::vector<std::string> Unregistered();
};

}  // namespace UI
