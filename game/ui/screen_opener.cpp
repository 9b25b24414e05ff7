/*
 * Resolves a screen name held as data to a registered view or popup and opens it. Open and
 * Unregistered both go through Find, which searches the lists ViewManager keeps and runs one more
 * registration pass before giving up. Names passed to Require gather in a static list that
 * Unregistered checks after the fixed screen names.
 */
#include "game/ui/screen_opener.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/common/debug_log.h"
#include "game/screen_manager/view_manager.h"
#include "game/vocabulary/screen_names.h"
#include "platform/core/static_resets.h"

namespace UI {

namespace {

using ScreenManager::ViewManager;

// The character before the suffix must be a dot: "MailboxPopup" matches "UI.MailboxPopup" (dot at
// index 15 - 12 - 1 = 2), while "Popup" does not.
bool NameMatches(std::string_view fullName, std::string_view typeName) {
    if (fullName == typeName) return true;
    return fullName.size() > typeName.size() && fullName.ends_with(typeName) &&
           fullName[fullName.size() - typeName.size() - 1] == '.';
}

template <class T>
T* FindListed(const std::vector<T*>& elements, std::string_view typeName) {
    for (auto* element : elements)
        if (NameMatches(element->GetTypeFullName(), typeName)) return element;
    return nullptr;
}

// The first call also registers a static reset that empties the list, so names do not outlive a
// reset.
std::vector<std::string>& Required() {
    static std::vector<std::string> names;
    static const bool registered = (Platform::StaticResets::Register([] { Required().clear(); }), true);
    (void)registered;
    return names;
}

// Views are searched first, so a view wins over a popup matching the same name.
ScreenManager::UIElement* FindRegistered(std::string_view typeName) {
    if (auto* view = FindListed(ViewManager::ListedViews(), typeName)) return view;
    return FindListed(ViewManager::ListedPopups(), typeName);
}

}  // namespace

ScreenManager::UIElement* ScreenOpener::Find(std::string_view typeName) {
    if (auto* element = FindRegistered(typeName)) return element;
    // Elements of a scene that loaded after the last registration pass.
    ViewManager::InitialiseViews();
    return FindRegistered(typeName);
}

bool ScreenOpener::Open(std::string_view typeName, const ScreenManager::ViewData& data) {
    auto* element = Find(typeName);
    if (!element) {
        Architecture::Extensions::DebugLog::LogWarning(fmt::format("Cannot find screen {0}", typeName));
        return false;
    }
    // A view goes through ViewManager by its full type name, so that the stack is handled; a popup
    // is opened directly.
    if (auto* view = dynamic_cast<ScreenManager::ScreenView*>(element)) {
        ViewManager::OpenNamedView(view->GetTypeFullName(), data);
        return true;
    }
    element->Open(data);
    return true;
}

void ScreenOpener::Require(std::string_view typeName) {
    auto& names = Required();
    if (std::find(names.begin(), names.end(), typeName) == names.end()) names.emplace_back(typeName);
}

std::vector<std::string> ScreenOpener::Unregistered() {
    std::vector<std::string> missing;
    auto check = [&missing](std::string_view name) {
        // A name in both lists is reported once.
        if (!Find(name) && std::find(missing.begin(), missing.end(), name) == missing.end()) missing.emplace_back(name);
    };
    for (const auto name : ScreenManager::ScreenNames::ALL) check(name);
    for (const auto& name : Required()) check(name);
    return missing;
}

}  // namespace UI
