/*
 * Loads the workshop's balancing record from content and computes a preview of experience,
 * collections and gold for one level. ReadFields takes the reward lists through two helpers that
 * check their shape and then reads the plain values. Update derives the preview from those values,
 * so it has to run again after an input changes.
 */
#include "game/definitions/workshop_definition.h"

#include <cmath>
#include <limits>

#include "game/definitions/enum_names.h"
#include "game/definitions/field_reader.h"

namespace Definitions {

namespace {

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();

// BaseGoldAmount x (int)(mod ^ level), 2147483647 on any overflow.
int ScaledGold(int baseAmount, float mod, int level) {
    // The power is cut to a whole number before it multiplies the base, so the reward rises in
    // steps. With 25, 1.08 and level 10 the power is about 2.16, the factor 2 and the result 50.
    const float power = static_cast<float>(std::pow(static_cast<double>(mod), static_cast<double>(level)));
    // The limit is 2^31, the first value an int can't hold. Written as a negated "less than", the
    // test also catches NaN, which must not reach the cast to int.
    if (!(power < 2147483648.0f)) return INT_MAX_VALUE;
    const auto factor = static_cast<long long>(static_cast<int>(power));
    // Multiplied in 64 bits, because the product of two ints can pass the int range before it is
    // checked.
    const long long product = static_cast<long long>(baseAmount) * factor;
    if (product > INT_MAX_VALUE || product < std::numeric_limits<int>::min()) return INT_MAX_VALUE;
    return static_cast<int>(product);
}

void ReadStartingRewards(const FieldReader& reader, WorkshopDefinition& workshop) {
    const char* name = "StartingRewards";
    const Platform::Json* field = reader.Find(name);
    // Without the field the rewards already in the record stay; a list that is present replaces
    // them whole.
    if (!field) return;
    if (!field->is_array()) throw FieldReader::Error(name, "must be a list of {\"Level\", \"Rewards\"} entries");
    workshop.StartingRewards.Clear();
    for (const auto& entry : *field) {
        if (!entry.is_object() || !entry.contains("Level") || !entry.at("Level").is_number_integer())
            throw FieldReader::Error(name, "entries need a whole-number \"Level\"");
        const int level = entry.at("Level").get<int>();
        std::vector<std::shared_ptr<World::WorkshopLevelReward>> rewards;
        if (auto it = entry.find("Rewards"); it != entry.end() && !it->is_null()) {
            if (!it->is_array()) throw FieldReader::Error(name, "\"Rewards\" must be a list");
            for (const auto& reward : *it) {
                // Only std::invalid_argument is caught, to add the field and level to its message,
                // so that a bad reward can be found in the content.
                try {
                    rewards.push_back(std::make_shared<World::WorkshopLevelReward>(
                        Inventory::RewardJson::Read(reward, reader.Resolver())));
                } catch (const std::invalid_argument& e) {
                    throw FieldReader::Error(name, std::string("level ") + std::to_string(level) + ": " + e.what());
                }
            }
        }
        // An entry with no "Rewards", or with null there, still records its level with an empty
        // list.
        workshop.StartingRewards.Set(level, std::move(rewards));
    }
}

void ReadAvailableRewards(const FieldReader& reader, WorkshopDefinition& workshop) {
    const char* name = "AvailableRewards";
    const Platform::Json* field = reader.Find(name);
    if (!field) return;
    if (!field->is_array()) throw FieldReader::Error(name, "must be a list of lists of reward kinds");
    workshop.AvailableRewards.clear();
    for (const auto& position : *field) {
        if (!position.is_array()) throw FieldReader::Error(name, "must be a list of lists of reward kinds");
        // The position in the outer list carries meaning, so an empty inner list is kept and later
        // positions don't move up.
        std::vector<WorkshopLevelAvailableReward> kinds;
        for (const auto& kind : position)
            kinds.push_back(ParseEnum<WorkshopLevelAvailableReward>(kind, WorkshopLevelAvailableRewardNames(), name));
        workshop.AvailableRewards.push_back(std::move(kinds));
    }
}

}  // namespace

void WorkshopDefinition::Update() {
    // The curve is rebuilt on each call so that it follows the present xpMod.
    _testXP = std::make_shared<Creatures::Xp>(xpMod, false);
    RequiredXP = _testXP->GetXpRequirementForLevel(CurrentLevel);
    SmallGoldReward = ScaledGold(BaseGoldAmount, SmallGoldMod, CurrentLevel);
    LargeGoldReward = ScaledGold(BaseGoldAmount, LargeGoldMod, CurrentLevel);
    // Guards the division below against a zero divisor; with nothing required, no collections are
    // needed either.
    if (XpPerCollection <= 0 || RequiredXP <= 0) {
        CollectionsForLevel = 0;
        return;
    }
    // Rounds up: 95 experience at 10 per collection gives 9 + 1 = 10, while 90 gives 9. Adding the
    // remainder's step afterwards avoids the overflow that adding to RequiredXP first could cause.
    CollectionsForLevel = RequiredXP / XpPerCollection + (RequiredXP % XpPerCollection != 0 ? 1 : 0);
}

void WorkshopDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    CoreDefinition::ReadFields(fields, resolver);
    const FieldReader reader(fields, resolver);
    // Only inputs are read in this method; the preview results keep their values until Update
    // runs.
    ReadStartingRewards(reader, *this);
    ReadAvailableRewards(reader, *this);
    reader.Read("BaseGoldAmount", BaseGoldAmount);
    reader.Read("SmallGoldMod", SmallGoldMod);
    reader.Read("LargeGoldMod", LargeGoldMod);
    reader.Read("XpPerCollection", XpPerCollection);
    reader.Read("xpMod", xpMod);
    reader.Read("CurrentLevel", CurrentLevel);
    reader.Read("NewGameDailyChallenges", NewGameDailyChallenges);
}

}  // namespace Definitions
