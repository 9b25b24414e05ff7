/*
 * Declares the base of full-screen views, which keeps two lists of linked elements, one for
 * sub-views and one for panels. The Add methods find an element below the view, link it once and
 * initialise it; the Get, Open and Close methods then search only those lists, so an element must
 * be added before it can be reached. Missing elements are logged as warnings, not thrown.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "game/common/debug_log.h"
#include "game/screen_manager/screen_panel.h"
#include "game/screen_manager/screen_part.h"
#include "game/screen_manager/ui_element.h"
#include "platform/runtime/game_object.h"

namespace ScreenManager {

// A full-screen view kept on the view manager's stack, with its linked sub-views and panels.
// Only its subclasses are views, so it cannot be made on its own.
class ScreenView : public UIElement {
public:
    IDLE_TYPE_NAME("ScreenManager.ScreenView")

    // Set in the scene: the sub-views that belong to the view.
    std::vector<Platform::Ref<ScreenPart>> partViews;

    // Hands out the live list, so take a copy before a loop that could link another panel.
    const std::vector<Platform::Ref<ScreenPanel>>& Panels() const { return _linkedPanels; }
    const std::vector<Platform::Ref<ScreenPart>>& LinkedPartViews() const { return _linkedPartViews; }

    void Initialise() override;
    void Close() override;
    // Called by Initialise after the scene-listed parts are linked and before the base class is
    // initialised, so overrides can rely on those parts but not on base set-up.
    virtual void RegisterCallBacks() {}
    // Runs from OnDestroy and not from Close, so what a subclass registered lasts while the view
    // is closed.
    virtual void UnregisterCallbacks() {}

    void AddPartView(ScreenPart* view);

    template <class T>
    void AddPartView() {
        T* part = GetGameObject()->GetComponentInChildren<T>(true);
        if (!part) {
            Log::LogWarning<ScreenView>(
                fmt::format("Part View of type {0} must exist as a child of {1}. Will not register",
                            Architecture::FullNameOf<T>(), GetTypeFullName()));
            return;
        }
        // A second call for the same part ends here, so the part is not initialised twice by it.
        if (IsLinked(_linkedPartViews, part)) return;
        // Linked ahead of Initialise, so the part can already be found through the view while it
        // sets itself up. The overload taking a pointer links only afterwards.
        _linkedPartViews.emplace_back(part);
        try {
            part->Initialise();
        } catch (const std::exception& e) {
            Log::LogWarning<ScreenView>(
                fmt::format("Error founds when intialising view {0} : {1}", part->GetTypeFullName(), e.what()));
        }
    }

    template <class T>
    T* AddViewPanel() {
        T* panel = GetGameObject()->GetComponentInChildren<T>(true);
        if (!panel) {
            Log::LogWarning<ScreenView>(fmt::format("View Panel {0} must exist as a child of {1}. Will not register.",
                                                    Architecture::FullNameOf<T>(), GetTypeFullName()));
            return nullptr;
        }
        // A repeated call returns the panel linked earlier without initialising it again.
        if (IsLinked(_linkedPanels, panel)) return panel;
        _linkedPanels.emplace_back(panel);
        try {
            panel->Initialise();
        } catch (const std::exception& e) {
            Log::LogWarning<ScreenView>(
                fmt::format("Error founds when intialising panel {0} : {1}", Architecture::FullNameOf<T>(), e.what()));
            return nullptr;
        }
        return panel;
    }

    // The linked part whose run-time type is exactly T.
    template <class T>
    T* GetPartView() const {
        // The typeid test needs an exact match: a linked part of a class derived from T is passed
        // over, where a dynamic_cast would accept it. The exact match also makes the static_cast
        // valid.
        for (const auto& ref : _linkedPartViews)
            if (auto* part = ref.Get(); part && typeid(*part) == typeid(T)) return static_cast<T*>(part);
        return nullptr;
    }
    ScreenPart* GetPartView(std::string_view view) const;

    template <class T>
    T* GetViewPanel() const {
        if (T* panel = FindPanel<T>()) return panel;
        Log::LogWarning<ScreenView>(fmt::format("Cannot find View Panel {0}, must exist as a child of {1}.",
                                                Architecture::FullNameOf<T>(), GetTypeFullName()));
        return nullptr;
    }
    template <class T>
    void OpenViewPanel() {
        // Opens with empty ViewData. The call yields void, so this return merely leaves before the
        // warning is reached.
        if (T* panel = FindPanel<T>()) return panel->Open(ViewData());
        PanelNotFound<T>();
    }
    template <class T>
    void CloseViewPanel() {
        if (T* panel = FindPanel<T>()) return panel->Close();
        PanelNotFound<T>();
    }

    void RefreshAllPanels(const ViewData& data);
    void CloseAllPartViews();
    ScreenPart* GetVisiblePartView() const;

    // Editing aid: builds a "Root" child with a rect and an alpha group and moves the rects below
    // the view under it.
    void SetUpView();

protected:
    ScreenView() = default;

    // Subclasses that add their own destruction work call this too.
    void OnDestroy() override { UnregisterCallbacks(); }

private:
    using Log = Architecture::Extensions::DebugLog;

    // Silent lookup behind the panel methods, leaving each caller to word its own warning. Refs
    // that give null are skipped, and the first exact type match wins.
    template <class T>
    T* FindPanel() const {
        for (const auto& ref : _linkedPanels)
            if (auto* panel = ref.Get(); panel && typeid(*panel) == typeid(T)) return static_cast<T*>(panel);
        return nullptr;
    }
    template <class T>
    void PanelNotFound() const {
        Log::LogWarning<ScreenView>(
            fmt::format("View Panel {0} not found in view {1}, Did you register it to the view correctly?",
                        Architecture::FullNameOf<T>(), GetTypeFullName()));
    }
    // Compares by identity, not by type, so two different elements of the same class can both be
    // linked.
    template <class E, class X>
    static bool IsLinked(const std::vector<Platform::Ref<E>>& list, const X* element) {
        for (const auto& ref : list)
            if (ref.Holds(static_cast<const E*>(element))) return true;
        return false;
    }

    std::vector<Platform::Ref<ScreenPart>> _linkedPartViews;
    std::vector<Platform::Ref<ScreenPanel>> _linkedPanels;
};

}  // namespace ScreenManager
