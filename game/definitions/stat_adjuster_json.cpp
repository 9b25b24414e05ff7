/*
 * Converts stat adjusters to and from JSON. A kind tag written with each adjuster lets reading
 * rebuild the right class before the shared fields are filled in. Both public ways of reading meet
 * in one routine and differ only in where the display sprite comes from. Null stands for no
 * adjuster in both directions.
 */
#include "game/definitions/stat_adjuster_json.h"

#include <stdexcept>
#include <string>

#include "game/definitions/enum_names.h"
#include "game/definitions/stat_modifier.h"
#include "game/definitions/stat_multiplier.h"
#include "platform/assets/asset_loader.h"

namespace Statistics {

namespace {

// Must know each tag that Kind() can return; an adjuster of a new class would be written but
// refused on reading until it is added here.
std::shared_ptr<StatAdjuster> MakeKind(const std::string& kind) {
    if (kind == StatAdjuster::KIND) return std::make_shared<StatAdjuster>();
    if (kind == StatModifier::KIND) return std::make_shared<StatModifier>();
    if (kind == StatMultiplier::KIND) return std::make_shared<StatMultiplier>();
    throw std::invalid_argument("unknown stat adjuster kind '" + kind +
                                "' (known: StatAdjuster, StatModifier, StatMultiplier)");
}

// Absent and null both give the fallback; a value of another type throws, so a typing mistake does
// not pass as a default.
float ReadFloat(const Platform::Json& json, const char* name, float fallback) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) return fallback;
    if (!it->is_number()) throw std::invalid_argument(std::string("stat adjuster: ") + name + " must be a number");
    return it->get<float>();
}

}  // namespace

Platform::Json StatAdjusterJson::Write(const std::shared_ptr<const StatAdjuster>& adjuster) {
    if (!adjuster) return nullptr;
    Platform::Json j = Platform::Json::object();
    j["Kind"] = std::string(adjuster->Kind());
    // Written as a number, though reading also accepts the name.
    j["TargetStatistic"] = static_cast<int>(adjuster->TargetStatistic);
    // Only the sprite's name is stored; the image is looked up again on reading.
    j["DisplaySprite"] =
        adjuster->DisplaySprite ? Platform::Json(adjuster->DisplaySprite->Name) : Platform::Json(nullptr);
    j["Value"] = adjuster->Value;
    j["PerLevelScalar"] = adjuster->PerLevelScalar;
    return j;
}

std::shared_ptr<StatAdjuster> StatAdjusterJson::Read(const Platform::Json& json) { return ReadWith(json, nullptr); }

std::shared_ptr<StatAdjuster> StatAdjusterJson::Read(const Platform::Json& json,
                                                     const Definitions::IDefinitionResolver& resolver) {
    return ReadWith(json, &resolver);
}

std::shared_ptr<StatAdjuster> StatAdjusterJson::ReadWith(const Platform::Json& json,
                                                         const Definitions::IDefinitionResolver* resolver) {
    // Null gives no adjuster, but an empty object is an error, since it has no Kind.
    if (json.is_null()) return nullptr;
    if (!json.is_object()) throw std::invalid_argument("a stat adjuster must be an object");
    auto kind = json.find("Kind");
    if (kind == json.end() || !kind->is_string()) throw std::invalid_argument("a stat adjuster needs a \"Kind\" text");
    auto adjuster = MakeKind(kind->get<std::string>());
    if (auto it = json.find("TargetStatistic"); it != json.end() && !it->is_null())
        adjuster->TargetStatistic =
            Definitions::ParseEnum<Statistic>(*it, Definitions::StatisticNames(), "stat adjuster TargetStatistic");
    // The current value serves as the fallback, so a missing field keeps what the constructor of
    // that kind set.
    adjuster->Value = ReadFloat(json, "Value", adjuster->Value);
    adjuster->PerLevelScalar = ReadFloat(json, "PerLevelScalar", adjuster->PerLevelScalar);
    if (auto it = json.find("DisplaySprite"); it != json.end() && !it->is_null()) {
        if (!it->is_string()) throw std::invalid_argument("stat adjuster: DisplaySprite must be a sprite name");
        const auto& name = it->get_ref<const std::string&>();
        // Content passes its resolver; without one, as in the from_json path, the current asset
        // loader must be able to supply the sprite.
        adjuster->DisplaySprite =
            resolver ? resolver->ResolveSprite(name) : Platform::AssetLoader::Current().GetSprite(name);
    }
    return adjuster;
}

// The JSON library finds this pair by argument-dependent lookup through StatAdjuster, the
// pointer's template argument, so both must stay in this namespace.
void to_json(Platform::Json& j, const std::shared_ptr<StatAdjuster>& adjuster) {
    j = StatAdjusterJson::Write(adjuster);
}

// Replaces the pointer with a newly built adjuster, or with null for JSON null; an object held
// before is not modified.
void from_json(const Platform::Json& j, std::shared_ptr<StatAdjuster>& adjuster) {
    adjuster = StatAdjusterJson::Read(j);
}

}  // namespace Statistics
