/*
 * Sets up one small set of related content records, then gives tests helpers that put creatures,
 * boosts and equipment straight into the running systems. SetUp only queues records through Add,
 * so a test can still change their fields or add traits before Start installs them. OwnedCreature,
 * Boost and Cosmetic reach into the container and belong after Start.
 */
#include "game/support/floor_fixture.h"

namespace TestSupport {

void FloorFixture::SetUp() {
    SystemsFixture::SetUp();
    // The ids used here are taken for the whole content, so a test that adds its own records or
    // calls Trait needs other numbers than 100, 200, 300 and 400 to 402.
    _item = Add<Definitions::ItemDefinition>(100, "Ether");
    _stationDefinition = Add<Definitions::StationDefinition>(200, "EtherProductionStation");
    _stationDefinition->ItemProduct = _item;
    _stationDefinition->LinkedProductionStatistic = {Statistics::Statistic::EtherProductionDecrease};
    _stationDefinition->LinkedSellPriceStatistic = {Statistics::Statistic::EtherPriceIncrease};
    _stationDefinition->BuildingUnlocksCreature = false;
    _stationDefinition->GoldUnlockCost = 50;
    _stationDefinition->SeedUnlockCost = 0;
    _species = Add<Definitions::CreatureDefinition>(300, "LilyPlant");
    _species->Race = Definitions::CreatureRace::Plants;
    _rug = Add<Definitions::DecorationDefinition>(400, "BlueRug");
    _rug->Layer = Definitions::DecorationLayer::Rug;
    _rug->SeedUnlockCost = 0;
    _plant = Add<Definitions::DecorationDefinition>(401, "PottedPlant");
    _plant->Layer = Definitions::DecorationLayer::Structure;
    _plant->SeedUnlockCost = 0;
    _table = Add<Definitions::DecorationDefinition>(402, "OakTable");
    _table->Category = Definitions::StructureCategory::Table;
}

// A trait is queued as content like the other records, so the library holds it only if this runs
// before Start.
std::shared_ptr<Definitions::TraitDefinition> FloorFixture::Trait(std::int64_t id, Statistics::Statistic statistic,
                                                                  float amount) {
    auto trait = Add<Definitions::TraitDefinition>(id, "Trait" + std::to_string(id));
    trait->TargetStatistics = statistic;
    trait->Amount = amount;
    return trait;
}

std::shared_ptr<Creatures::Creature> FloorFixture::OwnedCreature(
    const std::vector<std::shared_ptr<Definitions::TraitDefinition>>& traits, int level) {
    auto creature = std::make_shared<Creatures::Creature>();
    // Numbered from the current roster size: the first creature gets "guid-1" and the next
    // "guid-2". The names stay distinct as long as creatures are only added.
    creature->Guid = "guid-" + std::to_string(Roster().TotalCreatureCount() + 1);
    creature->Definition = _species;
    creature->CurrentLevel = level;
    // Traits go on before the roster receives the creature, so it arrives complete.
    for (const auto& trait : traits) creature->AddTrait(trait);
    Roster().AddCreature(creature);
    return creature;
}

void FloorFixture::Boost(Statistics::Statistic statistic, float value) {
    // The end time is read from the installed manual clock, so the boost runs out only when a test
    // moves that clock. Added at 12:00, it ends at 13:00.
    Workshop().AddBoost(std::make_shared<World::Boost>(Statistics::StatModifier(statistic, value, 0),
                                                       Platform::Clock::UtcNow() + std::chrono::hours(1),
                                                       World::BoostSource::TableBoost));
}

void FloorFixture::Cosmetic(std::int64_t id, Statistics::Statistic statistic, float value) {
    // Built directly instead of through Add, so the definition library does not know it and it can
    // be given out after Start.
    auto cosmetic = std::make_shared<Definitions::EquipmentDefinition>();
    cosmetic->InternalIdentifier = id;
    cosmetic->AssetName = "Cosmetic" + std::to_string(id);
    cosmetic->Bonus = std::make_shared<Statistics::StatModifier>(statistic, value, 0);
    Wallet().AddEquipment(cosmetic);
}

}  // namespace TestSupport
