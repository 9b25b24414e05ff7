/*
 * Reads the floor pickup templates from a JSON content file and reports what is wrong with them.
 * Load is lenient: whatever it cannot use is left out or keeps its default, and nothing is
 * reported there. Check then walks the same fixed list of slots over the result, so gaps left by
 * Load come out as readable problem lines.
 */
#include "game/world/floor_pickup_templates.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "game/common/debug_log.h"
#include "platform/assets/content_folder.h"
#include "platform/core/json.h"
#include "platform/core/json_input.h"

namespace World::WorkshopBoosts {

std::vector<FloorPickupTemplate> FloorPickupTemplates::Load() {
    std::vector<FloorPickupTemplate> templates;
    std::ifstream file(Platform::ContentFolder::FullPath(FILE_NAME));
    if (!file) return templates;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Text that does not parse becomes an empty JSON value, which fails the object test below. A
    // broken file therefore gives the same empty list as a missing one, and Check reports all five
    // slots.
    const auto json = Platform::JsonInput::Parse(text).value_or(Platform::Json());
    if (!json.is_object()) return templates;
    for (const char* slot : SLOTS) {
        const auto it = json.find(slot);
        // A slot whose value is not an object is skipped just like an absent one, so Check lists
        // it as missing.
        if (it == json.end() || !it->is_object()) continue;
        FloorPickupTemplate entry;
        entry.Slot = slot;
        // A member of the wrong kind reads as absent, so the check names the template.
        const auto& fields = *it;
        // The range test runs on the wide value before narrowing to int. A Type of 5000 becomes 0,
        // which Check rejects, while 7 is kept so that Check can quote it.
        if (auto type = fields.find("Type"); type != fields.end() && type->is_number_integer())
            entry.Type = type->get<long long>() < -1000 || type->get<long long>() > 1000 ? 0 : type->get<int>();
        if (auto ad = fields.find("IsAdRewarded"); ad != fields.end() && ad->is_boolean())
            entry.IsAdRewarded = ad->get<bool>();
        if (auto sprite = fields.find("Sprite"); sprite != fields.end() && sprite->is_string())
            entry.Sprite = sprite->get<std::string>();
        templates.push_back(entry);
    }
    return templates;
}

std::vector<std::string> FloorPickupTemplates::Check(const std::vector<FloorPickupTemplate>& templates) {
    std::vector<std::string> problems;
    for (const char* slot : SLOTS) {
        const auto it = std::find_if(templates.begin(), templates.end(), [&](const auto& t) { return t.Slot == slot; });
        if (it == templates.end()) {
            problems.push_back(fmt::format("Floor pickup template {0}Pickup ({1} in {2})", slot, slot, FILE_NAME));
        } else if (it->Type < 1 || it->Type > 3) {
            problems.push_back(fmt::format("Floor pickup template {0} has Type {1}, which is no currency (1 to 3)",
                                           it->Key(), it->Type));
        }
    }
    return problems;
}

}  // namespace World::WorkshopBoosts
