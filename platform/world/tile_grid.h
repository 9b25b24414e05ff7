#pragma once

#include "platform/core/math.h"

namespace Platform {

// Half-open integer bounds of a tile grid: Min <= cell < Max on each axis.
struct CellBounds {
    Vector3Int Min;
    Vector3Int Max;
    bool Contains(Vector3Int cell) const {
        return cell.x >= Min.x && cell.x < Max.x && cell.y >= Min.y && cell.y < Max.y && cell.z >= Min.z &&
               cell.z < Max.z;
    }
};

// An isometric (diamond) tile grid. A cell's world origin is the bottom vertex of its diamond, so
// adding half the cell height in y lands on the cell's centre.
class TileGrid {
public:
    TileGrid(CellBounds bounds, Vector2 cellSize, Vector3 origin = {})
        : _bounds(bounds), _cellSize(cellSize), _origin(origin) {}

    const CellBounds& Bounds() const { return _bounds; }
    Vector2 CellSize() const { return _cellSize; }

    Vector3 CellToWorld(Vector3Int cell) const;
    // The cell whose diamond holds the point (z of the point is ignored; the cell's z is 0).
    Vector3Int WorldToCell(Vector3 world) const;

private:
    CellBounds _bounds;
    Vector2 _cellSize;
    Vector3 _origin;
};

}  // namespace Platform
