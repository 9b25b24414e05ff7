/*
 * Builds creatures in stages: a species is chosen, MakeRecord fills the bare record, and traits
 * are either given or rolled. Only CreateAddAndNotify touches the rest of the game, putting the
 * result in the roster, opening the reveal screen and reporting the challenge statistic. A species
 * that cannot be resolved ends each path with a null result before anything else happens.
 */
#include "game/creatures/creature_factory.h"

#include "game/vocabulary/player_port.h"
#include "game/vocabulary/screen_names.h"
#include "game/world/station.h"

#include <random>

#include <fmt/format.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/common/collection_extension.h"
#include "game/common/debug_log.h"
#include "game/common/helper.h"
#include "game/creatures/creature_manager.h"

namespace Creatures {

namespace {

using ::Architecture::Extensions::CollectionExtension;
using ::Architecture::Extensions::DebugLog;

::Architecture::Core::DefinitionLibrary& Library() { return *::Architecture::Core::DefinitionLibrary::instance(); }

// Draws among the species flagged for random drops. If none is flagged, it falls back to any
// random definition the library offers, so content without flags still yields a creature.
std::shared_ptr<Definitions::CreatureDefinition> RollSpecies() {
    std::vector<std::shared_ptr<Definitions::CreatureDefinition>> droppable;
    for (const auto& species : Library().GetAll<Definitions::CreatureDefinition>())
        if (species->CanDropRandomly) droppable.push_back(species);
    if (!droppable.empty()) return CollectionExtension::RandomItem(droppable);
    return Library().GetRandomDefinition<Definitions::CreatureDefinition>();
}

}  // namespace

std::string CreatureFactory::NewGuid() {
    // Its own generator: identifiers must not take draws from the shared game generator.
    static std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t high = generator();
    const std::uint64_t low = generator();
    // Cuts 128 random bits into the five groups. With high = 0x123456789ABCDEF0 and low =
    // 0xFEDCBA9876543210 the result is 12345678-9abc-4ef0-bedc-ba9876543210.
    const std::uint32_t a = static_cast<std::uint32_t>(high >> 32);
    const std::uint16_t b = static_cast<std::uint16_t>(high >> 16);
    // The top four bits are fixed to 4, the UUID version for random identifiers; the other twelve
    // stay random.
    const std::uint16_t c = static_cast<std::uint16_t>((high & 0x0FFFu) | 0x4000u);
    // The top two bits are fixed to binary 10, the standard UUID variant, so this group starts
    // with 8, 9, a or b.
    const std::uint16_t d = static_cast<std::uint16_t>(((low >> 48) & 0x3FFFu) | 0x8000u);
    const std::uint64_t e = low & 0xFFFFFFFFFFFFull;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", a, b, c, d, e);
}

// The one place where a record gets its guid, so each creature made here has one before it reaches
// the roster, which is indexed by it.
std::shared_ptr<Creature> CreatureFactory::MakeRecord(const std::shared_ptr<Definitions::CreatureDefinition>& species) {
    if (!species) {
        DebugLog::LogError<CreatureManager>("Could not resolve definition for new creature!");
        return nullptr;
    }
    auto creature = std::make_shared<Creature>();
    creature->Definition = species;
    creature->CurrentLevel = 1;
    creature->Guid = NewGuid();
    return creature;
}

// Draws without replacement from a local pool, so the traits differ. With chances of 50% and 20%
// and at least three traits in the pool, one trait comes up in 40% of cases, two in 50% and three
// in 10%.
void CreatureFactory::RollTraits(Creature& creature) {
    auto pool = Library().GetAll<Definitions::TraitDefinition>();
    if (pool.empty()) {
        DebugLog::LogError<CreatureManager>("Could not resolve traits for new creature!");
        return;
    }
    const auto& settings = ::Architecture::Core::RemoteConfig::Globals;
    creature.AddTrait(CollectionExtension::RandomItemRemove(pool));
    // The pool is tested again before each draw, because the draw before may have taken the last
    // trait.
    if (!pool.empty() && ::Architecture::Core::Helper::RollChance(settings.CreatureSecondTraitChance))
        creature.AddTrait(CollectionExtension::RandomItemRemove(pool));
    // The third roll is independent of the second.
    if (!pool.empty() && ::Architecture::Core::Helper::RollChance(settings.CreatureThirdTraitChance))
        creature.AddTrait(CollectionExtension::RandomItemRemove(pool));
}

std::shared_ptr<Creature> CreatureFactory::CreateNew(const std::shared_ptr<Definitions::CreatureDefinition>& species,
                                                     const std::shared_ptr<Definitions::TraitDefinition>& trait) {
    auto creature = MakeRecord(species ? species : RollSpecies());
    if (!creature) return nullptr;
    // A given trait replaces the roll altogether; no further traits are added to it.
    if (trait) creature->AddTrait(trait);
    else RollTraits(*creature);
    return creature;
}

std::shared_ptr<Creature> CreatureFactory::CreateNewWithTrait(
    const std::shared_ptr<Definitions::TraitDefinition>& trait,
    const std::shared_ptr<Definitions::CreatureDefinition>& species) {
    // Unlike CreateNew, the random pick here does not look at CanDropRandomly.
    auto creature = MakeRecord(species ? species : Library().GetRandomDefinition<Definitions::CreatureDefinition>());
    if (!creature) return nullptr;
    // AddTrait ignores null, so without a trait the creature comes back with none; nothing is
    // rolled in its place.
    creature->AddTrait(trait);
    return creature;
}

std::shared_ptr<Creature> CreatureFactory::CreateAddAndNotify(
    const std::shared_ptr<Definitions::CreatureDefinition>& species,
    const std::shared_ptr<Definitions::TraitDefinition>& trait, const std::shared_ptr<World::Station>& station) {
    auto creature = CreateNew(species, trait);
    if (!creature) return nullptr;
    auto* architecture = ::Architecture::Engine::Interface();
    // The creature joins the roster first, so a reveal screen or challenge that looks it up by
    // guid finds it.
    architecture->GetSystem<CreatureManager>()->AddCreature(creature);
    // The reveal, when the scene has one; the challenge hears of the creature after it opens.
    ::Architecture::PlayerPort::Get().OpenScreen(
        ScreenManager::ScreenNames::CREATURE_REVEAL,
        station ? ScreenManager::ViewData(creature, station) : ScreenManager::ViewData(creature));
    ::Architecture::Core::Helper::SendChallengeStat(World::TrackedGameStat::CreaturesUnlocked);
    return creature;
}

}  // namespace Creatures
