#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/definitions/statistic.h"
#include "platform/assets/sprite.h"

namespace Statistics {

// One bonus on one statistic; copied by value into recipes and boosts (Clone keeps the kind).
class StatAdjuster {
public:
    static constexpr std::string_view KIND = "StatAdjuster";

    StatAdjuster() = default;
    StatAdjuster(Statistic target, float value, float perLevelScalar)
        : TargetStatistic(target), Value(value), PerLevelScalar(perLevelScalar) {}
    virtual ~StatAdjuster() = default;

    // None means no bonus.
    Statistic TargetStatistic = Statistic::None;
    std::shared_ptr<const Platform::Sprite> DisplaySprite;
    // Percentage points for a modifier, a factor for a multiplier, at level 1.
    float Value = 0.0f;
    float PerLevelScalar = 0.0f;

    virtual std::string GetDisplayString() const;
    virtual std::string GetScaledDisplayString(int level) const;
    // Value + PerLevelScalar ^ level - PerLevelScalar, in single precision.
    virtual float GetScaledStatistic(int level) const;

    // The saved kind tag.
    virtual std::string_view Kind() const { return KIND; }
    virtual std::shared_ptr<StatAdjuster> Clone() const { return std::make_shared<StatAdjuster>(*this); }
};

}  // namespace Statistics
