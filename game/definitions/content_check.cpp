/*
 * Checks loaded content for the records, sprites and templates the game needs before it starts.
 * Run gathers problems into one list instead of stopping at the first, so a single pass shows them
 * together; Require turns a non-empty list into an exception. The helpers share that list and
 * append to it, which makes the order of the calls in Run the order of the report. Disabled
 * records are passed over: they neither satisfy a requirement nor have their own art or templates
 * checked.
 */
#include "game/definitions/content_check.h"

#include <stdexcept>
#include <string_view>

#include "game/definitions/creature_definition.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/global_boost_definition.h"
#include "game/definitions/item_definition.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/trait_definition.h"
#include "game/definitions/workshop_definition.h"

namespace Definitions {

namespace {

using Records = std::vector<std::shared_ptr<CoreDefinition>>;

// The short kind name of a record type: "Definitions.ItemDefinition" gives "ItemDefinition".
template <class T>
std::string KindName() {
    const std::string_view full = T::TypeFullName;
    const auto dot = full.rfind('.');
    // A name without a dot is returned whole.
    return std::string(dot == std::string_view::npos ? full : full.substr(dot + 1));
}

// Looked up by asset name among enabled records, exactly as the game looks them up.
template <class T>
bool HasNamed(const Records& records, const std::string& asset) {
    // The cast gives null for a null entry or another kind, so both are skipped; a type derived
    // from T counts as a match.
    for (const auto& record : records)
        if (auto typed = std::dynamic_pointer_cast<T>(record); typed && typed->IsEnabled && typed->AssetName == asset)
            return true;
    return false;
}

// T is both the kind searched for and the kind named in the report, so a record with the right
// asset name but another type is still reported as missing.
template <class T>
void RequireNamed(const Records& records, const std::string& asset, std::vector<std::string>& missing) {
    if (!HasNamed<T>(records, asset)) missing.push_back("missing " + KindName<T>() + " \"" + asset + "\"");
}

// For requirements met by whichever record fits, not by a fixed name; pred is called on enabled
// records of type T.
template <class T, class Pred>
bool AnyEnabled(const Records& records, Pred pred) {
    for (const auto& record : records)
        if (auto typed = std::dynamic_pointer_cast<T>(record); typed && typed->IsEnabled && pred(*typed)) return true;
    return false;
}

void RequireTemplate(const ContentCheck::TemplateLookup& hasTemplate, const std::string& key, const std::string& use,
                     const CoreDefinition& owner, const std::string& kind, std::vector<std::string>& missing) {
    // An empty key is reported as not set and never reaches the look-up. Callers for which the
    // template is optional must therefore test for an empty key themselves.
    if (key.empty()) {
        missing.push_back("missing " + use + " of " + kind + " \"" + owner.AssetName + "\" (none set)");
        return;
    }
    if (!hasTemplate(key))
        missing.push_back("missing template \"" + key + "\" (" + use + " of " + kind + " \"" + owner.AssetName + "\")");
}

void CheckTemplates(const Records& records, const ContentCheck::TemplateLookup& hasTemplate,
                    std::vector<std::string>& missing) {
    for (const auto& record : records) {
        if (!record || !record->IsEnabled) continue;
        if (auto station = std::dynamic_pointer_cast<StationDefinition>(record)) {
            RequireTemplate(hasTemplate, station->WorldObject, "world object", *station, KindName<StationDefinition>(),
                            missing);
            // The action menu is optional: no key is fine, but a key that is set must lead to a
            // template.
            if (!station->CanvasUIPrefab.empty())
                RequireTemplate(hasTemplate, station->CanvasUIPrefab, "action menu", *station,
                                KindName<StationDefinition>(), missing);
        } else if (auto decoration = std::dynamic_pointer_cast<DecorationDefinition>(record)) {
            // Backgrounds and tables are swapped in place and never stand on the grid.
            const bool placed = decoration->Category != StructureCategory::Background &&
                                decoration->Category != StructureCategory::Table;
            if (placed)
                RequireTemplate(hasTemplate, decoration->WorldObject, "world object", *decoration,
                                KindName<DecorationDefinition>(), missing);
            // Stands outside the test for placed decorations, so a background or table that names
            // a particle effect has it checked too.
            if (!decoration->ParticleEffectPrefab.empty())
                RequireTemplate(hasTemplate, decoration->ParticleEffectPrefab, "particle effect", *decoration,
                                KindName<DecorationDefinition>(), missing);
        } else if (auto creature = std::dynamic_pointer_cast<CreatureDefinition>(record)) {
            // A species has no optional case here: an enabled one without a figure key is reported
            // even if it can never drop randomly.
            RequireTemplate(hasTemplate, creature->WorldObject, "world object", *creature,
                            KindName<CreatureDefinition>(), missing);
        }
    }
}

void RequireArt(const std::shared_ptr<const Platform::Sprite>& sprite, const std::string& use,
                const CoreDefinition& owner, std::vector<std::string>& missing) {
    // A null sprite passes, since this looks for placeholders and not for records without art. A
    // sprite shared by two records is reported once for each of them.
    if (sprite && sprite->IsPlaceholder)
        missing.push_back("missing sprite \"" + sprite->Name + "\" (" + use + " of \"" + owner.AssetName + "\")");
}

// A placeholder is all a record gets for a sprite name with neither file nor recipe.
void CheckSprites(const Records& records, std::vector<std::string>& missing) {
    for (const auto& record : records) {
        if (!record || !record->IsEnabled) continue;
        // Done for each enabled record whatever its kind; the casts below add the extra art that
        // some kinds carry.
        RequireArt(record->DisplaySprite, "display sprite", *record, missing);
        if (auto item = std::dynamic_pointer_cast<ItemDefinition>(record)) {
            for (const auto& layer : item->TalismanImages) RequireArt(layer, "talisman layer", *record, missing);
            // The bonus is optional, so it is tested before its icon is reached; the problem is
            // reported under the item's asset name, not the bonus's.
            if (item->StatAdjuster) RequireArt(item->StatAdjuster->DisplaySprite, "bonus icon", *record, missing);
        } else if (auto equipment = std::dynamic_pointer_cast<EquipmentDefinition>(record)) {
            if (equipment->Bonus) RequireArt(equipment->Bonus->DisplaySprite, "bonus icon", *record, missing);
        } else if (auto boost = std::dynamic_pointer_cast<GlobalBoostDefinition>(record)) {
            if (boost->StatAdjuster) RequireArt(boost->StatAdjuster->DisplaySprite, "bonus icon", *record, missing);
        }
    }
}

}  // namespace

std::string ContentCheckResult::Message() const {
    if (Passed()) return "Content check passed.";
    std::string message = "Content check failed:";
    // Each line is preceded by its break, so the text does not end in one: two problems give a
    // heading and two "- " lines.
    for (const auto& line : Missing) message += "\n- " + line;
    return message;
}

ContentCheckResult ContentCheck::Run(const Records& records, const TemplateLookup& hasTemplate) {
    ContentCheckResult result;
    auto& missing = result.Missing;
    // These asset names must match the content exactly, including case; renaming such a record
    // means changing its name here as well.
    RequireNamed<WorkshopDefinition>(records, WorkshopDefinition::ASSET_NAME, missing);
    RequireNamed<ItemDefinition>(records, "Water", missing);
    RequireNamed<StationDefinition>(records, "EtherProductionStation", missing);
    RequireNamed<StationDefinition>(records, "CauldronStation", missing);
    RequireNamed<CreatureDefinition>(records, "LilyPlant", missing);
    RequireNamed<EquipmentDefinition>(records, "TopKittenHat", missing);
    // At least one species must be open to random drops; being enabled is not enough.
    if (!AnyEnabled<CreatureDefinition>(records, [](const CreatureDefinition& c) { return c.CanDropRandomly; }))
        missing.push_back("missing an enabled CreatureDefinition with CanDropRandomly");
    // The predicate accepts everything, so what is tested is that some enabled trait exists.
    if (!AnyEnabled<TraitDefinition>(records, [](const TraitDefinition&) { return true; }))
        missing.push_back("missing an enabled TraitDefinition");
    CheckSprites(records, missing);
    // Without a look-up the template check is left out, because calling an empty std::function
    // would throw.
    if (hasTemplate) CheckTemplates(records, hasTemplate, missing);
    return result;
}

void ContentCheck::Require(const Records& records, const TemplateLookup& hasTemplate) {
    const auto result = Run(records, hasTemplate);
    // The exception carries the whole report, so a caller that shows its text shows each problem
    // found.
    if (!result.Passed()) throw std::runtime_error(result.Message());
}

}  // namespace Definitions
