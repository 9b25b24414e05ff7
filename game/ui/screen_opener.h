#pragma once

#include <string>
#include <string_view>

#include "game/screen_manager/view_data.h"

namespace ScreenManager {
class UIElement;
}

namespace UI {

// Opens a game screen by its type name ("MailboxPopup", or the full "UI.MailboxPopup"), for
// callers that must not depend on the screen's code. A screen not in the scene is logged and
// nothing opens.
class ScreenOpener {
public:
    // Views open as a typed opening does, the stacked views closed and the data given at open;
    // popups open over what is shown, with the data.
    static bool Open(std::string_view typeName, const ScreenManager::ViewData& data = ScreenManager::ViewData());
    // The view or popup of that type name; none when the scene has none.
    static ScreenManager::UIElement* Find(std::string_view typeName);
};

}  // namespace UI
