/*
 * Passes calls made with an element reference on to the static ViewManager by the element's full
 * type name; null references are ignored, and the manager looks the name up again, so it may act
 * on another instance of the same type.
 */
#include "game/screen_manager/view_accessor.h"

#include "game/screen_manager/view_manager.h"

namespace ScreenManager {

void ViewAccessor::OpenView(ScreenView* view) {
    if (view) ViewManager::OpenView(view->GetTypeFullName());
}
void ViewAccessor::CloseView(ScreenView* view) {
    if (view) ViewManager::CloseView(view->GetTypeFullName());
}
void ViewAccessor::OpenPartView(ScreenPart* part) {
    if (part) ViewManager::OpenPartView(part->GetTypeFullName(), ViewData());
}
void ViewAccessor::ClosePartView(ScreenPart* part) {
    if (part) ViewManager::ClosePartView(part->GetTypeFullName());
}
void ViewAccessor::OpenPopup(Popup* popup) {
    if (popup) ViewManager::OpenPopup(popup->GetTypeFullName());
}
void ViewAccessor::Close() { ViewManager::CloseTopView(); }

}  // namespace ScreenManager
