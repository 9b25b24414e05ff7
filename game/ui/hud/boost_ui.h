/*
 * Declares the row component of one boost: Set hands it a shared boost, and references to labels,
 * an image and a canvas group are what it has to draw with.
 */
#pragma once

#include <memory>
#include <string>

#include "game/world/boost.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {

// One active workshop boost on the HUD: its bonus, its countdown and a short info panel.
class BoostUI : public Platform::Component {
public:
    static constexpr float INFO_FADE_SECONDS = 0.5f;
    static constexpr float INFO_HOLD_SECONDS = 1.0f;

    Platform::Ref<Platform::Label> TimeRemainingLabel;
    Platform::Ref<Platform::Label> DescriptionLabel;
    Platform::Ref<Platform::Image> DisplaySprite;
    Platform::Ref<Platform::CanvasGroup> _group;

    // GlobalBoostsHUDUI compares this pointer with a removed boost to find the row to destroy, so
    // the object's identity matters, not equal contents.
    std::shared_ptr<World::Boost> CurrentBoost;

    void Set(const std::shared_ptr<World::Boost>& boost);
    void UpdateUI();
    void ShowInfo();

    std::string TypeName() const override { return "UI.BoostUI"; }

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace UI
