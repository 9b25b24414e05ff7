/*
 * Finds a screen among those the ViewManager lists by comparing type names, and opens the first
 * match. A popup is just opened, while a view also has to fit the view stack: it is either
 * uncovered where it lies or put on a freshly cleared stack. When no name matches, a warning is
 * logged and the result is false.
 */
#include "game/screens/stations/named_screen.h"

#include <algorithm>
#include <string>

#include "game/common/debug_log.h"
#include "game/screen_manager/view_manager.h"

namespace Screens {

namespace {

// Accepts the full name or its last part after a dot: "UI.RecipeView" (13 characters) matches
// "RecipeView" (10) since the character at 13 - 10 - 1 = 2 is a dot, while "MyRecipeView" fails.
bool NameMatches(std::string_view fullName, std::string_view wanted) {
    if (fullName == wanted) return true;
    return fullName.size() > wanted.size() && fullName.ends_with(wanted) &&
           fullName[fullName.size() - wanted.size() - 1] == '.';
}

void NotFound(std::string_view typeName) {
    Architecture::Extensions::DebugLog::LogWarning("Cannot find screen " + std::string(typeName));
}

}  // namespace

bool NamedScreen::OpenPopup(std::string_view typeName, const ScreenManager::ViewData& data) {
    for (auto* popup : ScreenManager::ViewManager::ListedPopups())
        if (NameMatches(popup->GetTypeFullName(), typeName)) {
            popup->Open(data);
            return true;
        }
    NotFound(typeName);
    return false;
}

bool NamedScreen::OpenView(std::string_view typeName, const ScreenManager::ViewData& data) {
    for (auto* view : ScreenManager::ViewManager::ListedViews())
        if (NameMatches(view->GetTypeFullName(), typeName)) {
            const auto stack = ScreenManager::ViewManager::Stack();
            const bool stacked = std::find(stack.begin(), stack.end(), view) != stack.end();
            // A view already stacked is reopened where it is, never closed on the way.
            if (stacked)
                while (ScreenManager::ViewManager::GetTopView() && ScreenManager::ViewManager::GetTopView() != view)
                    ScreenManager::ViewManager::CloseTopView();
            else
                ScreenManager::ViewManager::ClearStack();
            view->Open(data);
            // A view that was found on the stack is still there, so adding it again would list it
            // twice.
            if (!stacked) ScreenManager::ViewManager::AddViewToStack(view);
            return true;
        }
    NotFound(typeName);
    return false;
}

}  // namespace Screens
