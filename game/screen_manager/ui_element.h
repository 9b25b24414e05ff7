#pragma once

#include <functional>
#include <string>

#include "game/vocabulary/type_name.h"
#include "game/vocabulary/view_data.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event.h"

namespace ScreenManager {

// Base of every screen element. The component's own object stays active; its first child is the
// root (a rect with an alpha group) that opening shows and closing hides.
class UIElement : public Platform::Component, public virtual Architecture::ITypeNamed {
public:
    IDLE_TYPE_NAME("ScreenManager.UIElement")

    Platform::UIEvent<> onClose;
    Platform::UIEvent<> onOpen;
    Platform::UIEvent<> onRefresh;

    bool HasBeenInitialised() const { return _isInitialised; }
    // A root under a hidden parent counts as closed.
    bool IsOpen() const;
    Platform::RectTransform* Root() const { return _root.Get(); }
    Platform::CanvasGroup* RootGroup() const { return _rootGroup.Get(); }

    virtual void Initialise();
    virtual void Open(const ViewData& data);
    virtual void FadeInView(float fadeTime, std::function<void()> onComplete, const ViewData& data);
    virtual void FadeOutView(float fadeTime, std::function<void()> onComplete);
    virtual void Close();
    virtual void RefreshUI(const ViewData& data);

    // (Re)finds the root: the first child's rect and its alpha group (added when missing).
    void GetRoot();
    // Moves the element just above the last open element among its siblings, so it is drawn over
    // and takes the taps before every other open view and popup; overlays above them stay above.
    void BringToFront();

    std::string TypeName() const override { return std::string(GetTypeFullName()); }

protected:
    // Whether opening brings the element to the front of everything open.
    virtual bool OpensInFront() const { return false; }
    bool HasRoot() const { return _root.IsAlive() && _rootGroup.IsAlive(); }

    Platform::Ref<Platform::RectTransform> _root;
    Platform::Ref<Platform::CanvasGroup> _rootGroup;
    bool _isInitialised = false;
};

}  // namespace ScreenManager
