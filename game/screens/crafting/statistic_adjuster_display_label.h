#pragma once

#include <memory>
#include <string>

#include "game/definitions/stat_adjuster.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/label.h"

namespace UI {

// Shows a recipe bonus on its label, or a fallback text when the bonus targets nothing.
class StatisticAdjusterDisplayLabel : public Platform::Component {
public:
    void SetUI(const std::shared_ptr<Statistics::StatAdjuster>& adjuster, const std::string& fallback);
    Platform::Label* GetLabel() const;

    std::string TypeName() const override { return "UI.StatisticAdjusterDisplayLabel"; }
};

}  // namespace UI
