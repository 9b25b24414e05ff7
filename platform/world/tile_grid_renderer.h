#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/world/tile_grid.h"

namespace Platform {

// Draws the outline of every cell of a tile grid while enabled (build and edit modes switch it on).
class TileGridRenderer : public Component {
public:
    std::optional<TileGrid> Grid;
    Platform::Color LineColor{1, 1, 1, 0.45f};
    int SortingOrder = 0;

    std::string TypeName() const override { return "TileGridRenderer"; }
};

}  // namespace Platform
