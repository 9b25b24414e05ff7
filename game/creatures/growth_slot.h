#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/definitions/creature_definition.h"
#include "game/vocabulary/resource_type.h"
#include "platform/core/clock.h"
#include "platform/core/json.h"

namespace Creatures {

class CreatureManager;

// One slot of the grow station: locked or unlocked, idle or growing a species until a UTC time.
class GrowthSlot {
public:
    static constexpr std::string_view TypeFullName = "Creatures.GrowthSlot";

    int Index = 0;
    bool IsUnlocked = false;
    // Workshop level that unlocks it; 0 for none, -1 for a slot that can only be bought.
    int RequiredLevel = 0;
    int PremiumUnlockCost = 0;
    std::shared_ptr<Definitions::CreatureDefinition> TargetDefinition;
    Platform::UtcTime CompletionTime{};

    bool IsActive() const { return TargetDefinition != nullptr; }
    bool IsFinished() const;
    double TotalMinutesUntilCompletion() const;
    int FinishImmediatelyCost() const;
    std::map<Inventory::ResourceType, int> UnlockCost() const;

    // Picks the species and sets the completion time; false, changing nothing, for a locked slot, one
    // already growing, or content without an enabled species, so the caller charges nothing.
    bool BeginGrowth(int minutes);
    // Hands out the creature of a finished growth; does nothing before then.
    void CollectGrowth();
    void Cancel();

    // The slots of a new game, each a fresh object.
    static std::vector<std::shared_ptr<GrowthSlot>> DefaultSlots();

private:
    CreatureManager* Manager();

    CreatureManager* _creatureManager = nullptr;
};

void to_json(Platform::Json& j, const GrowthSlot& slot);
void from_json(const Platform::Json& j, GrowthSlot& slot);

}  // namespace Creatures
