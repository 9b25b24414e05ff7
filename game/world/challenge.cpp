/*
 * Works out a challenge's completed fraction and its display text, which is empty without a
 * definition.
 */
#include "game/world/challenge.h"

namespace World {

float Challenge::PercentageComplete() const {
    const int target = Target();
    if (target <= 0) return 1.0f;
    // Not capped: 3 of 4 gives 0.75, 5 of 4 gives 1.25.
    return static_cast<float>(Progress) / static_cast<float>(target);
}

std::string Challenge::ToString() const { return Definition ? Definition->GetDisplayString() : std::string(); }

}  // namespace World
