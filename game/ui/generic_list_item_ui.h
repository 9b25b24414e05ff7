#pragma once

#include <memory>
#include <string>

#include "game/vocabulary/i_can_display_in_list.h"
#include "game/vocabulary/type_name.h"
#include "game/vocabulary/view_data.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {

// Base of every row of a pooled list. A reused row starts from SetUI, so everything a row shows
// must be set (or cleared) there.
class GenericListItemUI : public Platform::Component, public virtual Architecture::ITypeNamed {
public:
    IDLE_TYPE_NAME("UI.GenericListItemUI")

    Platform::Ref<Platform::Image> DisplayImage;
    Platform::Ref<Platform::Label> DisplayNameLabel;
    // Shown while the row is selected; may be absent.
    Platform::Ref<Platform::GameObject> Selected;
    std::shared_ptr<ICanDisplayInList> Target;

    virtual void SetUI(const std::shared_ptr<ICanDisplayInList>& target, const ScreenManager::ViewData& par);
    virtual void SetUI(const std::shared_ptr<ICanDisplayInList>& target);
    // The model's own equality: definition records compare with Equals, other models by identity.
    virtual bool MatchTarget(const ICanDisplayInList* target) const;
    virtual void Refresh() {}
    virtual void Select();
    virtual void Deselect();
    virtual bool CanBeSelected() const { return true; }

    bool IsSelected() const;
    void ToggleSelect();

    // True when the target is a T and equals `target`.
    template <class T>
    bool MatchTargetOf(const T* target) const {
        if (!dynamic_cast<const T*>(Target.get())) return false;
        return MatchTarget(target);
    }

    std::string TypeName() const override { return std::string(GetTypeFullName()); }
};

}  // namespace UI
