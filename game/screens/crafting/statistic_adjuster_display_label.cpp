/*
 * Writes either the adjuster's own display string or the caller's fallback to the label on the
 * same game object; a null adjuster counts as targeting nothing, and without a label the call does
 * nothing.
 */
#include "game/screens/crafting/statistic_adjuster_display_label.h"

#include "platform/runtime/game_object.h"

namespace UI {

Platform::Label* StatisticAdjusterDisplayLabel::GetLabel() const {
    return GetGameObject()->GetComponent<Platform::Label>();
}

void StatisticAdjusterDisplayLabel::SetUI(const std::shared_ptr<Statistics::StatAdjuster>& adjuster,
                                          const std::string& fallback) {
    auto* label = GetLabel();
    if (!label) return;
    const bool onStatistic = adjuster && adjuster->TargetStatistic != Statistics::Statistic::None;
    label->SetText(onStatistic ? adjuster->GetDisplayString() : fallback);
}

}  // namespace UI
