#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/definitions/core_definition.h"
#include "platform/assets/sprite.h"
#include "platform/core/json.h"

namespace Inventory {

// A payout record held by challenges, the reward track and mail. It only describes what is paid;
// the screen or system that pays it grants it by its kind.
class Reward {
public:
    static constexpr std::string_view KIND = "Reward";

    Reward() = default;
    explicit Reward(int amount) : Amount(amount) {}
    virtual ~Reward() = default;

    int Amount = 0;

    // The icon of what is paid; none for a plain reward.
    virtual std::shared_ptr<const Platform::Sprite> GetRewardSprite() const { return nullptr; }

    // The saved kind tag.
    virtual std::string_view Kind() const { return KIND; }
};

// Rewards in content and in the save file: {"Kind": "ResourceReward", "Amount": 100, "RewardType": 1};
// definition rewards hold their target as {"Target": <InternalIdentifier>}. The kind comes from
// the closed list below, never from a type name in the file.
class RewardJson {
public:
    // The closed list of kind tags, in declaration order.
    static const std::vector<std::string_view>& Kinds();

    // Null for no reward.
    static Platform::Json Write(const std::shared_ptr<const Reward>& reward);
    // Null JSON gives no reward. Throws std::invalid_argument naming the problem for an unknown kind,
    // a malformed member, a currency outside 1 to 3, or a target that resolves to no record of the
    // kind's type. Targets resolve through `resolver`, or the saved-reference resolver when none is given.
    static std::shared_ptr<Reward> Read(const Platform::Json& json);
    static std::shared_ptr<Reward> Read(const Platform::Json& json, const Definitions::IDefinitionResolver& resolver);
    // As Read, but an unreadable reward is logged as an error and gives no reward.
    static std::shared_ptr<Reward> TryRead(const Platform::Json& json);
};

// The converter's forms, so rewards save by key and inside lists: RewardJson::Write and Read.
void to_json(Platform::Json& j, const std::shared_ptr<Reward>& reward);
void from_json(const Platform::Json& j, std::shared_ptr<Reward>& reward);

}  // namespace Inventory
