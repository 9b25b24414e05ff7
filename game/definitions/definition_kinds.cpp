/*
 * Ties each content kind name to the record class that is created for it. RegisterAll passes every
 * pair through RegisterKind, which hands the factory a maker and notes the name. The collected
 * list then replaces the stored one, which DefinitionKindNames returns, registering first if that
 * has not happened yet.
 */
#include "game/definitions/definition_kinds.h"

#include <memory>

#include "game/definitions/creature_definition.h"
#include "game/definitions/daily_challenge_definition.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/definition_factory.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/global_boost_definition.h"
#include "game/definitions/item_definition.h"
#include "game/definitions/permanent_challenge_definition.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/structure_definition.h"
#include "game/definitions/trait_definition.h"
#include "game/definitions/workshop_definition.h"

namespace Definitions {

namespace {

// The maker captures nothing and builds a default record of T on each call, so records never share
// an object.
template <class T>
void RegisterKind(std::vector<std::string>& names, const std::string& kind) {
    DefinitionFactory::Register(kind, [] { return std::make_shared<T>(); });
    names.push_back(kind);
}

// A new kind needs a line here; without it the factory returns null for that name. The order of
// these lines is the order DefinitionKindNames reports.
std::vector<std::string> RegisterAll() {
    std::vector<std::string> names;
    RegisterKind<ItemDefinition>(names, "ItemDefinition");
    RegisterKind<EquipmentDefinition>(names, "EquipmentDefinition");
    RegisterKind<StructureDefinition>(names, "StructureDefinition");
    RegisterKind<StationDefinition>(names, "StationDefinition");
    RegisterKind<DecorationDefinition>(names, "DecorationDefinition");
    RegisterKind<CreatureDefinition>(names, "CreatureDefinition");
    RegisterKind<TraitDefinition>(names, "TraitDefinition");
    RegisterKind<GlobalBoostDefinition>(names, "GlobalBoostDefinition");
    RegisterKind<ChallengeDefinition>(names, "ChallengeDefinition");
    RegisterKind<DailyChallengeDefinition>(names, "DailyChallengeDefinition");
    RegisterKind<PermanentChallengeDefinition>(names, "PermanentChallengeDefinition");
    RegisterKind<WorkshopDefinition>(names, "WorkshopDefinition");
    return names;
}

std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

// Assigning a fresh list, rather than appending, keeps a second call from listing each kind twice.
void RegisterDefinitionKinds() { Names() = RegisterAll(); }

const std::vector<std::string>& DefinitionKindNames() {
    // An empty list means nothing was registered yet, since RegisterAll always yields names.
    if (Names().empty()) RegisterDefinitionKinds();
    return Names();
}

}  // namespace Definitions
