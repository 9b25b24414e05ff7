#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/live_set.h"
#include "platform/world/tile_grid.h"

namespace Platform {

// Draws the outline of every cell of a tile grid while enabled (build and edit modes switch it on).
class TileGridRenderer : public Component {
public:
    std::optional<TileGrid> Grid;
    Platform::Color LineColor{1, 1, 1, 0.45f};
    int SortingOrder = 0;

    std::string TypeName() const override { return "TileGridRenderer"; }

protected:
    // The window finds the enabled ones without searching the scene.
    void OnEnable() override { LiveSet<TileGridRenderer>::Add(this); }
    void OnDisable() override { LiveSet<TileGridRenderer>::Remove(this); }
};

}  // namespace Platform
