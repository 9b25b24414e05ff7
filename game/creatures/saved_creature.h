#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/json.h"

namespace Creatures {

class Creature;

// What the save keeps of a creature: one record of the owned-creatures list.
struct SavedCreature {
    struct Worn {
        int Slot = 0;
        std::optional<std::int64_t> Item;
        bool operator==(const Worn&) const = default;
    };

    std::string CustomName;
    std::string Guid;
    std::optional<std::int64_t> Definition;
    std::vector<std::optional<std::int64_t>> OwnedTraits;
    int CurrentLevel = 1;
    // In the order first worn.
    std::vector<Worn> Equipment;

    bool operator==(const SavedCreature&) const = default;

    // Sets every field from the creature, keeping this record's memory.
    void Take(const Creature& creature);
};

void to_json(Platform::Json& j, const SavedCreature& saved);

}  // namespace Creatures
