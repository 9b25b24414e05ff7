#pragma once

namespace Creatures {

// Where a figure is in its day: at its station, on the way, or resting at a rest spot.
enum class CharacterState : int { Working = 0, Moving = 1, Leisure = 2 };

}  // namespace Creatures
