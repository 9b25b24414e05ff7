#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/vocabulary/resource_type.h"

namespace World::WorkshopBoosts {

// The five floor pickup templates as content/floor_pickups.json describes them: which currency each
// carries, whether it asks for an ad, and its look.
struct FloorPickupTemplate {
    std::string Slot;
    int Type = 0;
    bool IsAdRewarded = false;
    std::string Sprite;

    std::string Key() const { return Slot + "Pickup"; }
    Inventory::ResourceType ResourceType() const { return static_cast<Inventory::ResourceType>(Type); }
};

class FloorPickupTemplates {
public:
    static constexpr const char* FILE_NAME = "floor_pickups.json";
    static constexpr std::array<const char*, 5> SLOTS{"Gold", "Seed", "Premium", "SeedAd", "PremiumAd"};

    // The templates of the content file, in slot order; a slot the file lacks is left out.
    static std::vector<FloorPickupTemplate> Load();
    // One line per problem: a missing or unreadable file or slot, a Type outside 1 to 3.
    static std::vector<std::string> Check(const std::vector<FloorPickupTemplate>& templates);
    static std::vector<std::string> Check() { return Check(Load()); }
};

}  // namespace World::WorkshopBoosts
