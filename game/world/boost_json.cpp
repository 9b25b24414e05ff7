/*
 * Turns the list of active boosts into a JSON array and back. Each entry is read in its own try
 * block, so a bad one costs only itself. LatestEnd is not written: a loaded boost has no
 * running-time bound until StartTimer is called on it.
 */
#include "game/world/boost_json.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "game/common/debug_log.h"
#include "game/definitions/stat_adjuster_json.h"
#include "platform/persistence/record_fields.h"
#include "platform/persistence/utc_time_json.h"

namespace World {

Platform::Json BoostsToJson(const std::vector<std::shared_ptr<Boost>>& boosts) {
    Platform::Json out = Platform::Json::array();
    for (const auto& boost : boosts) {
        // A boost without an adjuster is left out, as the reader would reject it anyway.
        if (!boost || !boost->StatBoost) continue;
        out.push_back({{"StatBoost", Statistics::StatAdjusterJson::Write(boost->StatBoost)},
                       {"ExpiryTime", Platform::Json(boost->ExpiryTime)},
                       {"Duration", boost->Duration.count()},
                       {"Source", static_cast<int>(boost->Source)}});
    }
    return out;
}

std::vector<std::shared_ptr<Boost>> BoostsFromJson(const Platform::Json& json) {
    std::vector<std::shared_ptr<Boost>> boosts;
    if (!json.is_array()) {
        Platform::LoadReport::NotAList("World.Workshop_ActiveBoosts");
        return boosts;
    }
    for (const auto& entry : json) {
        try {
            // Starts at a value that is no source, so if Read leaves it untouched the entry is
            // rejected below instead of passing as 0, Craftable.
            int source = -1;
            Platform::RecordFields::Read(entry, "Source", source, "Boost");
            if (source != 0 && source != 1)
                throw std::invalid_argument("unknown boost source " + std::to_string(source));
            auto boost = std::make_shared<Boost>();
            boost->StatBoost = Statistics::StatAdjusterJson::Read(entry.at("StatBoost"));
            if (!boost->StatBoost) throw std::invalid_argument("a boost without a bonus");
            boost->ExpiryTime = entry.at("ExpiryTime").get<Platform::UtcTime>();
            boost->Source = static_cast<BoostSource>(source);
            std::int64_t duration = 0;
            Platform::RecordFields::Read(entry, "Duration", duration, "Boost");
            // A negative length becomes 0, which stands for an unknown duration: -5000 is read as
            // 0.
            boost->Duration = Platform::Milliseconds{std::max<std::int64_t>(0, duration)};
            // Added only once every field has been read, so a failure halfway leaves no partial
            // boost in the list.
            boosts.push_back(std::move(boost));
        } catch (const std::exception& e) {
            Architecture::Extensions::DebugLog::LogWarning(std::string("Dropped a saved boost: ") + e.what());
            Platform::LoadReport::Note();
        }
    }
    return boosts;
}

}  // namespace World
