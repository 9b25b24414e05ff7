/*
 * Declares the percentage kind of adjuster, with its own texts and tag and the level formula taken
 * from StatAdjuster.
 */
#pragma once

#include "game/definitions/stat_adjuster.h"

namespace Statistics {

// An additive percentage bonus: "+5% Production of Ether".
class StatModifier : public StatAdjuster {
public:
    static constexpr std::string_view KIND = "StatModifier";

    using StatAdjuster::StatAdjuster;

    std::string GetDisplayString() const override;
    std::string GetScaledDisplayString(int level) const override;

    std::string_view Kind() const override { return KIND; }
    // Copies as StatModifier, so a clone made through a base pointer keeps its texts and tag; the
    // sprite stays shared.
    std::shared_ptr<StatAdjuster> Clone() const override { return std::make_shared<StatModifier>(*this); }
};

}  // namespace Statistics
