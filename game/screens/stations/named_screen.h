#pragma once

#include <string_view>

#include "game/screen_manager/view_data.h"

namespace Screens {

// Opens a screen of another area by its type name ("GrowStationPopup" or the full dotted name),
// so these screens need not include it. A screen the scene does not hold is logged; nothing opens.
class NamedScreen {
public:
    static bool OpenPopup(std::string_view typeName, const ScreenManager::ViewData& data);
    static bool OpenView(std::string_view typeName, const ScreenManager::ViewData& data);
};

}  // namespace Screens
