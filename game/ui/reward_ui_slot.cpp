/*
 * Fills a reward slot with a picture and a text, then reveals it with a tween sequence that first
 * waits out the delay. A definition shows its sprite and name and fades in. A currency amount
 * shows its icon and number, appears almost at once and then punches its scale. Only the currency
 * sequence sets the flag behind IsFinished.
 */
#include "game/ui/reward_ui_slot.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/architecture/sprite_library.h"
#include "game/common/debug_log.h"
#include "game/common/unique_extensions.h"
#include "platform/runtime/game_object.h"
#include "platform/tween/tweens.h"

namespace UI {

void RewardUISlot::Awake() {
    if (auto* group = TakeGroup()) group->SetAlpha(0);
}

// Adds a canvas group when the object has none, so Awake and both fades work on the same alpha.
Platform::CanvasGroup* RewardUISlot::TakeGroup() {
    if (!_group) {
        auto* group = GetGameObject()->GetComponent<Platform::CanvasGroup>();
        _group = group ? group : GetGameObject()->AddComponent<Platform::CanvasGroup>();
    }
    return _group.Get();
}

void RewardUISlot::Setup(const Definitions::CoreDefinition& definition, float delay) {
    if (auto* image = DisplaySprite.Get())
        image->SetSprite(Architecture::Extensions::UniqueExtensions::GetDisplaySprite(definition));
    if (auto* label = DisplayLabel.Get()) label->SetText(definition.DisplayName);
    auto sequence = Platform::Tweens::NewSequence();
    sequence->AppendInterval(delay);
    sequence->Append(Platform::Tweens::Fade(TakeGroup(), 1, DEFINITION_FADE));
}

void RewardUISlot::Setup(Inventory::ResourceType resourceType, int resourceAmount, float delay) {
    if (auto* image = DisplaySprite.Get()) {
        try {
            image->SetSprite(Architecture::Core::SpriteLibrary::GetResourceSprite(resourceType));
        } catch (const std::out_of_range&) {
            // An amount of no known currency still shows its number.
            image->ClearSprite();
            Architecture::Extensions::DebugLog::LogWarning(
                fmt::format("No currency sprite for resource type {0}", static_cast<int>(resourceType)));
        }
    }
    if (auto* label = DisplayLabel.Get()) label->SetText(fmt::format("{0}", resourceAmount));
    // The sequence can still be running when the slot is gone, so the callback goes through a Ref
    // and tests it instead of capturing the bare pointer.
    Platform::Ref<RewardUISlot> self(this);
    auto sequence = Platform::Tweens::NewSequence();
    sequence->AppendInterval(delay);
    sequence->Append(Platform::Tweens::Fade(TakeGroup(), 1, AMOUNT_FADE));
    // Appended steps run one after another: with a delay of 0.5 the fade ends at 0.51 and the
    // punch, and with it the sequence, at 0.76.
    sequence->Append(
        Platform::Tweens::PunchScale(GetGameObject(), {1, 1, 1}, PUNCH_DURATION, PUNCH_VIBRATO, PUNCH_ELASTICITY));
    sequence->OnComplete([self] {
        if (auto* slot = self.Get()) slot->_isFinished = true;
    });
}

}  // namespace UI
