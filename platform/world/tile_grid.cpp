#include "platform/world/tile_grid.h"

#include <cmath>

namespace Platform {

Vector3 TileGrid::CellToWorld(Vector3Int cell) const {
    const float halfWidth = _cellSize.x * 0.5f;
    const float halfHeight = _cellSize.y * 0.5f;
    return {_origin.x + static_cast<float>(cell.x - cell.y) * halfWidth,
            _origin.y + static_cast<float>(cell.x + cell.y) * halfHeight, _origin.z};
}

Vector3Int TileGrid::WorldToCell(Vector3 world) const {
    // Inverse of the diamond mapping: u = x + y and v = y - x in cell units.
    const float px = (world.x - _origin.x) / (_cellSize.x * 0.5f);
    const float py = (world.y - _origin.y) / (_cellSize.y * 0.5f);
    const float u = (px + py) * 0.5f;
    const float v = (py - px) * 0.5f;
    return {static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)), 0};
}

}  // namespace Platform
