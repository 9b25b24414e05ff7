#pragma once

#include <memory>

#include "game/definitions/core_definition.h"
#include "game/definitions/stat_adjuster.h"
#include "platform/core/json.h"

namespace Statistics {

// Adjusters in content and in the save file: {"Kind": "StatModifier", "TargetStatistic": 23,
// "Value": 5, "PerLevelScalar": 1.1, "DisplaySprite": "name"}. Kinds come from a closed list.
class StatAdjusterJson {
public:
    // Null for no adjuster.
    static Platform::Json Write(const std::shared_ptr<const StatAdjuster>& adjuster);
    // Null JSON gives no adjuster; an unknown kind, a statistic outside the list or a malformed
    // member throws std::invalid_argument naming the problem. The statistic may be a number or a name.
    // Sprites load through the asset loader, or through `resolver` while content loads.
    static std::shared_ptr<StatAdjuster> Read(const Platform::Json& json);
    static std::shared_ptr<StatAdjuster> Read(const Platform::Json& json,
                                              const Definitions::IDefinitionResolver& resolver);

private:
    static std::shared_ptr<StatAdjuster> ReadWith(const Platform::Json& json,
                                                  const Definitions::IDefinitionResolver* resolver);
};

// The converter's forms, so adjusters save by key and inside lists: StatAdjusterJson::Write and Read.
void to_json(Platform::Json& j, const std::shared_ptr<StatAdjuster>& adjuster);
void from_json(const Platform::Json& j, std::shared_ptr<StatAdjuster>& adjuster);

}  // namespace Statistics
