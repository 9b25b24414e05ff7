/*
 * Reads a cosmetic's authored fields and loads its world visual on demand. Reading stores only the
 * visual's asset key; the key is checked and looked up when the visual is asked for. An unusable
 * key or an asset that comes back null gives an empty visual, so callers have to test for that.
 */
#include "game/definitions/equipment_definition.h"

#include <fmt/format.h>

#include "game/common/debug_log.h"
#include "game/definitions/field_reader.h"
#include "platform/assets/asset_loader.h"

namespace Definitions {

using Architecture::Extensions::DebugLog;

// DisplayName is read through this after a wait, so the record must stay alive until the task has
// finished.
Platform::Task<EquipmentDefinition::WorldVisual> EquipmentDefinition::GetWorldVisual() const {
    WorldVisual visual;
    auto& loader = Platform::AssetLoader::Current();
    // The key decides the location: a registered template, else a sprite of that name.
    if (WorldDisplay.empty() || !Platform::AssetLoader::IsSafeName(WorldDisplay)) {
        DebugLog::LogError<EquipmentDefinition>("Failed to get world visual list components for " + DisplayName);
        co_return visual;
    }
    // Templates come first: a key known as both gives the template, and a template that comes back
    // null is not retried as a sprite.
    if (loader.HasTemplate(WorldDisplay)) {
        std::shared_ptr<const Platform::ObjectTemplate> asset = (co_await loader.LoadTemplate(WorldDisplay)).Get();
        if (!asset) {
            DebugLog::LogError<EquipmentDefinition>(
                fmt::format("Failed to get load visual of type {0} {1}", "ObjectTemplate", DisplayName));
            co_return visual;
        }
        visual.Template = std::move(asset);
        co_return visual;
    }
    // A key of a scene or a record locates no visual at all.
    if (loader.NamesAnotherKindThanSprite(WorldDisplay)) co_return visual;
    std::shared_ptr<const Platform::Sprite> asset = (co_await loader.LoadSprite(WorldDisplay)).Get();
    if (!asset) {
        DebugLog::LogError<EquipmentDefinition>(
            fmt::format("Failed to get load visual of type {0} {1}", "Sprite", DisplayName));
        co_return visual;
    }
    visual.Sprite = std::move(asset);
    co_return visual;
}

void EquipmentDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    // The inherited fields sit in the same JSON object and would keep their defaults without this
    // call.
    ItemDefinition::ReadFields(fields, resolver);
    const FieldReader reader(fields, resolver);
    reader.Read("WorldDisplay", WorldDisplay);
    reader.Read("EquipSlot", EquipSlot);
    reader.Read("CanAppearInWorkshopRewards", CanAppearInWorkshopRewards);
    reader.Read("UnlockedByDefault", UnlockedByDefault);
    reader.Read("CanBePurchased", CanBePurchased);
    reader.Read("IsPremium", IsPremium);
    reader.Read("Cost", Cost);
    reader.Read("SaleCost", SaleCost);
    reader.Read("CanAppearInTreasureChest", CanAppearInTreasureChest);
    reader.Read("MaximumAllowedToOwn", MaximumAllowedToOwn);
    reader.Read("Bonus", Bonus);
}

}  // namespace Definitions
