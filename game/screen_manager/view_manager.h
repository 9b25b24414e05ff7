#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "game/common/debug_log.h"
#include "game/screen_manager/popup.h"
#include "game/screen_manager/screen_view.h"
#include "game/vocabulary/view_data.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"

namespace ScreenManager {

// The registry and navigator of every view and popup. Views live on a stack whose top is what the
// player sees; popups open over whatever is shown. Typed look-ups match the exact run-time type,
// named ones the full type name.
class ViewManager {
public:
    // Run this before using named look-ups, parts or panels, which see listed elements only.
    // Calling it again rescans the scenes without subscribing twice to the same scene manager.
    static void InitialiseManager();
    static void OnSceneLoaded(Platform::Scene* scene, Platform::LoadSceneMode mode);
    static void InitialiseViews();
    // Only lists the view; initialising it is left to the caller. Null and already listed views
    // are ignored.
    static void AddViewToList(ScreenView* view);

    template <class T>
    static T* FindViewAndAddToList() {
        T* view = Platform::Runtime::Current().Scenes().FindObjectOfType<T>();
        if (!view) {
            Log::LogWarning(fmt::format("Cannot find view of {0}", Architecture::FullNameOf<T>()));
            return nullptr;
        }
        AddViewToList(view);
        // The view may have been initialised earlier by other means, so the flag is checked to
        // avoid a second run.
        if (!view->HasBeenInitialised()) view->Initialise();
        return view;
    }
    template <class T>
    static T* FindPopupAndAdd() {
        T* popup = Platform::Runtime::Current().Scenes().FindObjectOfType<T>();
        if (!popup) {
            Log::LogWarning(fmt::format("Cannot find popup of {0}", Architecture::FullNameOf<T>()));
            return nullptr;
        }
        AddPopupToList(popup);
        if (!popup->HasBeenInitialised()) popup->Initialise();
        return popup;
    }

    // Views, and the one way code opens any screen: a view on the stack with the data, or a popup
    // over what is shown.
    template <class T>
    static void OpenView(const ViewData& data) {
        if constexpr (std::is_base_of_v<Popup, T>) {
            OpenPopup<T>(data);
        } else if (T* view = ListedOrFoundView<T>()) {
            OpenOnStack(view, data);
        }
    }
    template <class T>
    static void OpenView() {
        OpenView<T>(ViewData());
    }
    static void OpenView(std::string_view viewName);
    // By full type name as the typed form opens: the stacked views closed, the data given at open.
    static void OpenNamedView(std::string_view viewName, const ViewData& data);
    template <class T>
    static void OverlayView() {
        OverlayView<T>(ViewData());
    }
    template <class T>
    static void OverlayView(const ViewData& data) {
        if (T* view = ListedOrFoundView<T>()) view->Open(data);
    }
    template <class T>
    static void CloseView() {
        if (T* view = ListedOrFoundView<T>()) CloseStackedView(view);
    }
    static void CloseView(std::string_view viewName);
    static void CloseTopView();
    static void CloseAll();
    static void ClearStack();
    static void OpenLastStackView();
    static void ClearTopNullViews();
    static void AddViewToStack(ScreenView* view);
    static void CleanViewStack();
    static ScreenView* GetTopView();

    template <class T>
    static T* AccessView() {
        // Can list and initialise a view as a side effect; null, after a warning, when the scenes
        // hold no T.
        return ListedOrFoundView<T>();
    }
    static ScreenView* AccessView(std::string_view viewName);
    template <class T>
    static T* RefreshUI(const ViewData& data) {
        T* view = ListedOrFoundView<T>();
        // Refreshing neither opens the view nor changes the stack; a null result tells the caller
        // there was nothing to refresh.
        if (view) view->RefreshUI(data);
        return view;
    }
    template <class T>
    static void FadeInView(float fadeTime, std::function<void()> onComplete, const ViewData& data) {
        // Fades go straight to the view and bypass the stack. When no view is found, onComplete is
        // not called.
        if (T* view = ListedOrFoundView<T>()) view->FadeInView(fadeTime, std::move(onComplete), data);
    }
    template <class T>
    static void FadeOutView(float fadeTime, std::function<void()> onComplete) {
        if (T* view = ListedOrFoundView<T>()) view->FadeOutView(fadeTime, std::move(onComplete));
    }

    // Parts and panels of views.
    template <class T>
    static void OpenPartView() {
        ScreenView* view = ViewHoldingPart<T>();
        if (!view) return;
        // ViewHoldingPart has just seen this part in the view, so the pointer is used below
        // without a check.
        T* part = view->GetPartView<T>();
        if (!view->IsOpen()) Show(view, ViewData());
        // Follows Show, so a part that the view's own opening has shown is closed as well.
        view->CloseAllPartViews();
        part->Open(ViewData());
    }
    template <class T>
    static void OpenPartView(const ViewData& data) {
        OpenPartView<T>();
        // The part has opened with empty data, and the values reach it through its RefreshUI.
        RefreshPartViewWithData<T>(data);
    }
    static void OpenPartView(std::string_view viewName, const ViewData& data);
    template <class T>
    static void ClosePartView() {
        ScreenView* view = ViewHoldingPart<T>();
        if (!view) return;
        T* part = view->GetPartView<T>();
        // The whole holding view closes, not just the part; the overload taking a name closes the
        // part alone.
        view->Close();
        part->Close();
    }
    static void ClosePartView(std::string_view viewName);
    template <class T>
    static T* AccessPartView() {
        ScreenView* view = ViewHoldingPart<T>();
        return view ? view->GetPartView<T>() : nullptr;
    }
    static ScreenPart* AccessPartView(std::string_view viewName);
    template <class T>
    static void RefreshPartViewWithData(const ViewData& data) {
        if (T* part = AccessPartView<T>()) part->RefreshUI(data);
    }
    template <class T>
    static T* AccessViewPanel() {
        // Panels match by full type name and the first view with one wins. A miss returns null
        // without a warning.
        for (auto* view : ListedViews())
            for (const auto& panel : view->Panels())
                if (panel && panel->GetTypeFullName() == Architecture::FullNameOf<T>()) return view->GetViewPanel<T>();
        return nullptr;
    }

    // Popups.
    template <class T>
    static void OpenPopup(const ViewData& data) {
        // Popups have no stack: opening one closes no view, and closing one reopens none.
        if (T* popup = ListedOrFoundPopup<T>()) popup->Open(data);
    }
    template <class T>
    static void OpenPopup() {
        OpenPopup<T>(ViewData());
    }
    static void OpenPopup(std::string_view popupName);
    template <class T>
    static void ClosePopup() {
        if (T* popup = ListedOrFoundPopup<T>()) popup->Close();
    }
    template <class T>
    static T* AccessPopup() {
        T* popup = ListedOrFoundPopup<T>();
        if (!popup) Log::LogWarning(fmt::format("Could not find popup {0}", Architecture::FullNameOf<T>()));
        return popup;
    }
    // Searches the listed popups only, with no scene search and no warning on a miss.
    static Popup* AccessPopup(std::string_view popupName);

    // The registered elements and the stack (bottom first), live entries only.
    static std::vector<ScreenView*> ListedViews();
    static std::vector<Popup*> ListedPopups();
    static std::vector<ScreenView*> Stack();

    // A view closed for good (not hidden under another) leaves the stack, so that the closing of
    // another view never brings it back.
    static void OnViewClosed(ScreenView* view);

    // Also registered with the platform's static resets when the state is first used.
    static void ResetForTests();

private:
    using Log = Architecture::Extensions::DebugLog;

    template <class T>
    static T* ListedView() {
        // Dereferencing makes typeid report the run-time type, so a view of a class derived from T
        // is passed over.
        for (auto* view : ListedViews())
            if (typeid(*view) == typeid(T)) return static_cast<T*>(view);
        return nullptr;
    }
    template <class T>
    static T* ListedOrFoundView() {
        if (T* view = ListedView<T>()) return view;
        return FindViewAndAddToList<T>();
    }
    template <class T>
    static T* ListedOrFoundPopup() {
        for (auto* popup : ListedPopups())
            if (typeid(*popup) == typeid(T)) return static_cast<T*>(popup);
        return FindPopupAndAdd<T>();
    }
    template <class T>
    static ScreenView* ViewHoldingPart() {
        // With the same part type in several views, the first listed view is taken.
        for (auto* view : ListedViews())
            if (view->GetPartView<T>()) return view;
        Log::LogWarning(fmt::format("Cannot find view of type {0}", Architecture::FullNameOf<T>()));
        return nullptr;
    }

    static void AddPopupToList(Popup* popup);
    static bool IsOnStack(const ScreenView* view);
    static std::vector<ScreenView*> StackTopFirst();
    // Hides every stacked view under the one about to open; they stay on the stack.
    static void HideStacked();
    static void Hide(ScreenView* view);
    // A view already on the stack: the views above it close and it opens with the data.
    static void PopTo(ScreenView* view, const ViewData& data);
    // Closes the stacked views and opens this one on top with the data, or pops to it.
    static void OpenOnStack(ScreenView* view, const ViewData& data);
    // Opens a view and puts it on top, or pops to it when it is already stacked.
    static void Show(ScreenView* view, const ViewData& data);
    static void CloseStackedView(ScreenView* view);
};

}  // namespace ScreenManager
