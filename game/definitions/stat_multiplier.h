#pragma once

#include "game/definitions/stat_adjuster.h"

namespace Statistics {

// A multiplying bonus: "x2 Production of Ether". Summed outside recipes, its Value adds like a modifier's.
class StatMultiplier : public StatAdjuster {
public:
    static constexpr std::string_view KIND = "StatMultiplier";

    using StatAdjuster::StatAdjuster;

    std::string GetDisplayString() const override;
    std::string GetScaledDisplayString(int level) const override;

    std::string_view Kind() const override { return KIND; }
    std::shared_ptr<StatAdjuster> Clone() const override { return std::make_shared<StatMultiplier>(*this); }
};

}  // namespace Statistics
