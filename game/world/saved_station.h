#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/vocabulary/grid_cell.h"
#include "platform/core/json.h"

namespace World {

class Station;

// What the save keeps of a station and its cell: one entry of the owned-structures list.
struct SavedStation {
    GridCell Cell;
    std::optional<std::int64_t> TargetDefinition;
    std::string CurrentCreatureGuid;
    int CurrentLevel = 1;

    bool operator==(const SavedStation&) const = default;

    // Sets every field from the station at `cell`, keeping this record's memory.
    void Take(const GridCell& cell, const Station& station);
};

void to_json(Platform::Json& j, const SavedStation& saved);

}  // namespace World
