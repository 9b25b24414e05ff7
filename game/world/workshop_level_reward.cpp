/*
 * Converts one reward entry to and from JSON. A missing Reward key reads as a null reward, which
 * the track loader drops, and Collected falls back to false.
 */
#include "game/world/workshop_level_reward.h"
#include "platform/persistence/record_fields.h"

namespace World {

void to_json(Platform::Json& j, const WorkshopLevelReward& entry) {
    j = Platform::Json::object();
    j["Reward"] = Inventory::RewardJson::Write(entry.Reward);
    j["Collected"] = entry.Collected;
}

void from_json(const Platform::Json& j, WorkshopLevelReward& entry) {
    entry.Reward = j.contains("Reward") ? Inventory::RewardJson::TryRead(j.at("Reward")) : nullptr;
    entry.Collected = Platform::RecordFields::Value(j, "Collected", false, "WorkshopLevelReward");
}

}  // namespace World
