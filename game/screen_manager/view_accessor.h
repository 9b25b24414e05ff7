#pragma once

#include <string>

#include "game/screen_manager/popup.h"
#include "game/screen_manager/screen_part.h"
#include "game/screen_manager/screen_view.h"
#include "platform/runtime/component.h"

namespace ScreenManager {

// Scene-bound forwarders for buttons that reach the manager by an element reference.
class ViewAccessor : public Platform::Component {
public:
    void OpenView(ScreenView* view);
    void CloseView(ScreenView* view);
    void OpenPartView(ScreenPart* part);
    void ClosePartView(ScreenPart* part);
    void OpenPopup(Popup* popup);
    void Close();

    std::string TypeName() const override { return "ScreenManager.ViewAccessor"; }
};

}  // namespace ScreenManager
