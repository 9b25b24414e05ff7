/*
 * Turns rewards into JSON and back, and finds the icon for several kinds. Reading goes through
 * Make, which checks the kind tag, the amount and the kind's own members before building the
 * matching class, and throws on the first problem. Writing starts from the object's real type
 * instead. Kinds that name a record need a resolver, so they can be read only once content is
 * loaded; the others need none. TryRead is the way in for callers that must not see an exception.
 */
#include "game/inventory/reward.h"

#include <stdexcept>
#include <string>

#include "game/common/debug_log.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/enum_names.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/saved_references.h"
#include "game/inventory/creature_reward.h"
#include "game/inventory/definition_reward.h"
#include "game/inventory/equipment_reward.h"
#include "game/inventory/large_scaled_gold_reward.h"
#include "game/inventory/resource_reward.h"
#include "game/inventory/small_scaled_gold_reward.h"
#include "platform/assets/asset_loader.h"

namespace Inventory {

namespace {

// Joins the tags with commas for the unknown-kind message, so the message follows the list in
// Kinds.
std::string KnownKinds() {
    std::string list;
    for (auto kind : RewardJson::Kinds()) list += (list.empty() ? "" : ", ") + std::string(kind);
    return list;
}

// A missing or null Amount counts as 0, while 2.5 or a text is refused.
int ReadAmount(const Platform::Json& json) {
    auto it = json.find("Amount");
    if (it == json.end() || it->is_null()) return 0;
    if (!it->is_number_integer()) throw std::invalid_argument("reward: Amount must be a whole number");
    // Read wide and checked before the cast: 3000000000 is refused here, where an int could not
    // hold it.
    const auto amount = it->get<long long>();
    if (amount < 0 || amount > 2147483647LL) throw std::invalid_argument("reward: Amount is outside 0 to 2147483647");
    return static_cast<int>(amount);
}

// Looks up the record named by Target and demands that it is a T, so the caller gets a non-null
// pointer of the right type or an exception.
template <class T>
std::shared_ptr<T> ReadTarget(const Platform::Json& json, const Definitions::IDefinitionResolver& resolver,
                              std::string_view kind) {
    auto it = json.find("Target");
    if (it == json.end() || !it->is_number_integer())
        throw std::invalid_argument(std::string(kind) + ": Target must be a record id");
    const auto id = it->get<std::int64_t>();
    // The cast gives null both for an unknown id and for a record of another type, so one message
    // covers both. An equipment id under a CreatureReward ends here.
    auto target = std::dynamic_pointer_cast<T>(resolver.ResolveDefinition(id));
    if (!target)
        throw std::invalid_argument(std::string(kind) + ": Target " + std::to_string(id) +
                                    " names no record of the kind " + std::string(T::TypeFullName));
    return target;
}

std::shared_ptr<Reward> Make(const Platform::Json& json, const Definitions::IDefinitionResolver* resolver) {
    if (!json.is_object()) throw std::invalid_argument("a reward must be an object");
    auto kindIt = json.find("Kind");
    if (kindIt == json.end() || !kindIt->is_string()) throw std::invalid_argument("a reward needs a \"Kind\" text");
    const auto& kind = kindIt->get_ref<const std::string&>();
    // Read before the kind is examined, so a bad Amount fails for every kind, also those that do
    // not pay by it.
    const int amount = ReadAmount(json);
    const bool holdsTarget =
        kind == DefinitionReward::KIND || kind == EquipmentReward::KIND || kind == CreatureReward::KIND;
    // Must come before the branches below, which dereference the resolver. Plain, currency and
    // scaled gold rewards pass without one.
    if (holdsTarget && !resolver) throw std::invalid_argument(kind + ": no content is loaded to resolve its Target");

    std::shared_ptr<Reward> reward;
    if (kind == Reward::KIND) {
        reward = std::make_shared<Reward>();
    } else if (kind == DefinitionReward::KIND) {
        reward = std::make_shared<DefinitionReward>(ReadTarget<Definitions::CoreDefinition>(json, *resolver, kind));
    } else if (kind == EquipmentReward::KIND) {
        reward = std::make_shared<EquipmentReward>(ReadTarget<Definitions::EquipmentDefinition>(json, *resolver, kind));
    } else if (kind == CreatureReward::KIND) {
        reward = std::make_shared<CreatureReward>(ReadTarget<Definitions::CreatureDefinition>(json, *resolver, kind));
    } else if (kind == ResourceReward::KIND) {
        auto it = json.find("RewardType");
        if (it == json.end() || it->is_null()) throw std::invalid_argument("ResourceReward: RewardType is missing");
        const auto type =
            Definitions::ParseEnum<ResourceType>(*it, Definitions::ResourceTypeNames(), "ResourceReward RewardType");
        // Only the three currencies can be paid or shown.
        if (type == ResourceType::None)
            throw std::invalid_argument("ResourceReward: RewardType must be a currency (1 to 3)");
        // The 0 is provisional; a given Amount is set after the branches, as for every kind.
        reward = std::make_shared<ResourceReward>(type, 0);
    } else if (kind == SmallScaledGoldReward::KIND) {
        reward = std::make_shared<SmallScaledGoldReward>();
    } else if (kind == LargeScaledGoldReward::KIND) {
        reward = std::make_shared<LargeScaledGoldReward>();
    } else {
        throw std::invalid_argument("unknown reward kind '" + kind + "' (known: " + KnownKinds() + ")");
    }
    // Definition rewards keep an authored Amount too; it sizes the reward burst.
    if (json.contains("Amount")) reward->Amount = amount;
    return reward;
}

// The empty name stands for ResourceType::None, so the loader is not asked and there is no icon.
std::shared_ptr<const Platform::Sprite> SpriteNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    return Platform::AssetLoader::Current().GetSprite(name);
}

}  // namespace

const std::vector<std::string_view>& RewardJson::Kinds() {
    // Built once on first use; the views point at constants, so the returned reference stays
    // usable. A new kind needs its tag here and a branch in Make: with the tag alone it would be
    // listed as known and still be refused.
    static const std::vector<std::string_view> kinds{
        Reward::KIND,         DefinitionReward::KIND,      EquipmentReward::KIND,      CreatureReward::KIND,
        ResourceReward::KIND, SmallScaledGoldReward::KIND, LargeScaledGoldReward::KIND};
    return kinds;
}

Platform::Json RewardJson::Write(const std::shared_ptr<const Reward>& reward) {
    if (!reward) return nullptr;
    Platform::Json j = Platform::Json::object();
    j["Kind"] = std::string(reward->Kind());
    j["Amount"] = reward->Amount;
    // Tests the type, not the tag, so classes derived from DefinitionReward save their Target as
    // well. Only the record's identifier is written, and reading resolves it again.
    if (auto definition = std::dynamic_pointer_cast<const DefinitionReward>(reward))
        j["Target"] =
            definition->Target ? Platform::Json(definition->Target->InternalIdentifier) : Platform::Json(nullptr);
    // Saved as a number, so renumbering the currencies would change the meaning of stored rewards.
    if (auto resource = std::dynamic_pointer_cast<const ResourceReward>(reward))
        j["RewardType"] = static_cast<int>(resource->RewardType);
    return j;
}

std::shared_ptr<Reward> RewardJson::Read(const Platform::Json& json) {
    if (json.is_null()) return nullptr;
    return Make(json, Definitions::SavedReferences::Resolver());
}

std::shared_ptr<Reward> RewardJson::Read(const Platform::Json& json, const Definitions::IDefinitionResolver& resolver) {
    if (json.is_null()) return nullptr;
    return Make(json, &resolver);
}

// Null can mean either no reward or an unreadable one; only the log tells them apart.
std::shared_ptr<Reward> RewardJson::TryRead(const Platform::Json& json) {
    try {
        return Read(json);
    } catch (const std::exception& e) {
        Architecture::Extensions::DebugLog::LogError(std::string("Dropped an unreadable reward: ") + e.what());
        return nullptr;
    }
}

void to_json(Platform::Json& j, const std::shared_ptr<Reward>& reward) { j = RewardJson::Write(reward); }

// Uses the throwing Read, so one bad reward inside a list stops the reading of the whole list.
void from_json(const Platform::Json& j, std::shared_ptr<Reward>& reward) { reward = RewardJson::Read(j); }

std::shared_ptr<const Platform::Sprite> DefinitionReward::GetRewardSprite() const {
    return Target ? Target->DisplaySprite : nullptr;
}

std::string ResourceReward::ResourceSpriteName(ResourceType type) {
    switch (type) {
        case ResourceType::None: return {};
        case ResourceType::Currency: return "Currency_Coin";
        case ResourceType::UnlockCurrency: return "Currency_LevelUp";
        case ResourceType::PremiumCurrency: return "Currency_Gem";
    }
    // Reached only by a value without a case above, so a new currency needs its sprite name there.
    throw std::out_of_range("type");
}

std::shared_ptr<const Platform::Sprite> ResourceReward::GetRewardSprite() const {
    return SpriteNamed(ResourceSpriteName(RewardType));
}

// Shows the same coin as a plain currency reward; neither Amount nor the scaling affects the icon.
std::shared_ptr<const Platform::Sprite> SmallScaledGoldReward::GetRewardSprite() const {
    return SpriteNamed(ResourceReward::ResourceSpriteName(ResourceType::Currency));
}

std::shared_ptr<const Platform::Sprite> LargeScaledGoldReward::GetRewardSprite() const {
    return SpriteNamed(ResourceReward::ResourceSpriteName(ResourceType::Currency));
}

}  // namespace Inventory
