#pragma once

#include <cstddef>
#include <functional>

namespace World {

// An integer cell coordinate of the world grid.
struct GridCell {
    int x = 0, y = 0, z = 0;
    constexpr bool operator==(const GridCell&) const = default;
};

}  // namespace World

template <>
struct std::hash<World::GridCell> {
    std::size_t operator()(const World::GridCell& c) const noexcept {
        std::size_t h = std::hash<int>{}(c.x);
        h = h * 31 + std::hash<int>{}(c.y);
        return h * 31 + std::hash<int>{}(c.z);
    }
};
