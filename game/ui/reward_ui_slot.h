/*
 * Holds the timings, widget references and completion flag of a slot that reveals itself. The
 * Setup overload is chosen by what was granted, a definition or a currency amount.
 */
#pragma once

#include <string>

#include "game/definitions/core_definition.h"
#include "game/vocabulary/resource_type.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {

// One granted thing in the reward popup; it starts invisible and appears after its delay.
class RewardUISlot : public Platform::Component {
public:
    static constexpr float DEFINITION_FADE = 0.5f;
    // So short that the amount practically switches on, which leaves the punch as the visible
    // effect.
    static constexpr float AMOUNT_FADE = 0.01f;
    static constexpr float PUNCH_DURATION = 0.25f;
    static constexpr int PUNCH_VIBRATO = 1;
    static constexpr float PUNCH_ELASTICITY = 3;

    Platform::Ref<Platform::Label> DisplayLabel;
    Platform::Ref<Platform::Image> DisplaySprite;

    void Setup(const Definitions::CoreDefinition& definition, float delay);
    void Setup(Inventory::ResourceType resourceType, int resourceAmount, float delay);

    // Turns true when the punch of a currency amount completes; a definition slot does not set it,
    // and a later Setup does not reset it.
    bool IsFinished() const { return _isFinished; }
    // Null until Awake or a Setup has taken the group.
    Platform::CanvasGroup* Group() const { return _group.Get(); }

    std::string TypeName() const override { return "UI.RewardUISlot"; }

protected:
    void Awake() override;

private:
    Platform::CanvasGroup* TakeGroup();

    bool _isFinished = false;
    Platform::Ref<Platform::CanvasGroup> _group;
};

}  // namespace UI
