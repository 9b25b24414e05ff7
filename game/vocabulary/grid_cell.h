#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "platform/core/json.h"
#include "platform/core/json_record_writer.h"
#include "platform/persistence/record_fields.h"

namespace World {

// An integer cell coordinate of the world grid.
struct GridCell {
    int x = 0, y = 0, z = 0;
    constexpr bool operator==(const GridCell&) const = default;

    // "(x, y, z)", the form scene object names use.
    std::string ToString() const { return fmt::format("({0}, {1}, {2})", x, y, z); }
};

inline void to_json(Platform::Json& j, const GridCell& c) {
    Platform::JsonRecordWriter fields(j, 3);
    fields.Field("x", c.x);
    fields.Field("y", c.y);
    fields.Field("z", c.z);
}
// Each coordinate must be a number; one out of range saturates.
inline void from_json(const Platform::Json& j, GridCell& c) {
    for (auto [name, field] : {std::pair{"x", &c.x}, std::pair{"y", &c.y}, std::pair{"z", &c.z}}) {
        std::string problem;
        if (!j.is_object() || !j.contains(name) || !Platform::RecordFields::Convert(j.at(name), *field, problem))
            throw std::invalid_argument(std::string("the cell's ") + name + " is not a number");
    }
}

}  // namespace World

template <>
struct std::hash<World::GridCell> {
    std::size_t operator()(const World::GridCell& c) const noexcept {
        std::size_t h = std::hash<int>{}(c.x);
        h = h * 31 + std::hash<int>{}(c.y);
        return h * 31 + std::hash<int>{}(c.z);
    }
};
