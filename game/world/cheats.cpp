/*
 * Registers developer console commands and carries them out on the running game systems.
 * RegisterCheats ties each command name to a Cheats method, which finds the system it needs
 * through SystemOf at the moment it runs. Failure travels as an exception from Fail, so a command
 * that returns normally counts as done. Loading is the exception, as it continues in a task after
 * its command has returned.
 */
#include "game/world/cheats.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/save_system.h"
#include "game/architecture/scene_loader.h"
#include "game/common/collection_extension.h"
#include "game/common/debug_log.h"
#include "game/creatures/creature_factory.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/trait_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/recipe_manager.h"
#include "game/vocabulary/player_port.h"
#include "game/vocabulary/screen_names.h"
#include "game/vocabulary/view_data.h"
#include "game/world/global_boost_incentive_controller.h"
#include "game/world/workshop.h"
#include "platform/assets/asset_loader.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/task.h"
#include "platform/services/dev_console.h"

namespace World {

namespace {

using ::Architecture::Extensions::DebugLog;

constexpr const char* MAIN_SCENE = "MainScene";
constexpr const char* TEST_CREATURE = "LilyPlant";

::Architecture::Core::DefinitionLibrary& Library() { return *::Architecture::Core::DefinitionLibrary::instance(); }

// A command that cannot do what it says throws, so the console answers that it failed.
[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error(why); }

// Turns a system that is not registered into a failed command and not a null dereference, so
// callers can use the reference at once. The engine's interface itself is not checked and must
// exist.
template <class T>
T& SystemOf() {
    T* system = ::Architecture::Engine::Interface()->GetSystem<T>();
    if (!system) Fail(fmt::format("no {0} is running", ::Architecture::FullNameOf<T>()));
    return *system;
}

// The shared last step of the creature commands: a factory result of null becomes a failed command
// and never reaches the roster.
void AddToRoster(const std::shared_ptr<Creatures::Creature>& creature) {
    if (!creature) Fail("no creature could be made");
    SystemOf<Creatures::CreatureManager>().AddCreature(creature);
}

// A grant of 1 up to the largest amount; the wallet saturates the total.
std::pair<int, int> AmountBounds() { return {1, std::numeric_limits<int>::max()}; }

// The grid is built from the loaded state, so the workshop scene is loaded again once loading
// ends, and its mirror replays the loaded grid.
Platform::Task<void> LoadAndReplay() {
    const bool loaded = co_await SystemOf<::Architecture::Core::SaveSystem>().Load();
    if (!loaded) {
        DebugLog::LogError("The save could not be loaded; the workshop stays as it is.");
        co_return;
    }
    // Without that scene among the assets the loaded state stays in force and just the replay is
    // skipped.
    if (!Platform::AssetLoader::Current().HasScene(MAIN_SCENE)) {
        DebugLog::Log("Loaded the save; no MainScene to reload.");
        co_return;
    }
    co_await SystemOf<::Architecture::Core::SceneLoader>().LoadAndActivateSceneAsync(MAIN_SCENE,
                                                                                     Platform::LoadSceneMode::Single);
}

}  // namespace

::Architecture::IArchitecture* Cheats::GetArchitecture() const { return ::Architecture::Engine::Interface(); }

// Each name is registered with a function that builds a fresh Cheats when run, so no Cheats object
// has to outlive this call.
void Cheats::RegisterCheats() {
    auto& console = Platform::DevConsole::Instance();
    // The cheats hold no state, so each command works on its own copy.
    using Action = void (Cheats::*)();
    using IntAction = void (Cheats::*)(int);
    // The helper holds the console by reference for the length of this method, but the stored
    // function captures the member pointer by value and stays valid afterwards.
    const auto plain = [&console](const char* name, const char* description, Action action) {
        console.Register(name, description, std::function<void()>([action] { (Cheats().*action)(); }));
    };
    // The bounds are passed as a function and not as a pair, so a range that depends on settings
    // can be worked out when it is asked for.
    const auto integer = [&console](const char* name, const char* description, IntAction action,
                                    std::function<std::pair<int, int>()> bounds = {}) {
        console.Register(name, description, std::function<void(int)>([action](int v) { (Cheats().*action)(v); }),
                         std::move(bounds));
    };
    plain("AddTestCreature", "Creates a new random creature", &Cheats::AddTestCreature);
    plain("CompleteRecipes", "Completes all active recipes", &Cheats::CompleteRecipes);
    console.Register(
        "AddCreatureWithTrait", "Creates a new creature with a trait",
        std::function<void(const std::string&)>([](const std::string& name) { Cheats().AddCreatureWithTrait(name); }));
    plain("UnlockAllCosmetics", "Unlocks all cosmetics", &Cheats::UnlockAllCosmetics);
    plain("UnlockAllCreatures", "Unlocks All Creatures", &Cheats::UnlockAllCreatures);
    plain("UnlockRandomCreature", "Unlocks a random Creatures", &Cheats::UnlockRandomCreature);
    // The maximum level is a remote setting, so it is read at each run.
    integer("SetWorkshopLevel", "Sets level", &Cheats::SetWorkshopLevel, [] {
        // The top level itself is left out: a maximum of 50 gives 1 to 49. SetWorkshopLevel
        // applies the same limits again, and the two must be changed together.
        return std::pair{1, ::Architecture::Core::RemoteConfig::WorkshopSettings.WorkshopMaxLevel - 1};
    });
    integer("AddGold", "Adds gold", &Cheats::AddGold, AmountBounds);
    integer("AddPremium", "Adds Premiums", &Cheats::AddPremium, AmountBounds);
    plain("Save", "Force a save", &Cheats::ForceSave);
    plain("Load", "Force a load", &Cheats::ForceLoad);
    plain("ForceGlobalBoost", "Force a global boost", &Cheats::ForceGlobalBoost);
    integer("ForceFrameRate", "Force a framerate", &Cheats::ForceFramerate, [] {
        return std::pair{1, MAX_FRAME_RATE};
    });
}

// If the name finds no definition, CreateNew receives a null species, which is the same call
// UnlockRandomCreature makes.
void Cheats::AddTestCreature() {
    const auto species = Library().GetDefinitionByName<Definitions::CreatureDefinition>(TEST_CREATURE);
    AddToRoster(Creatures::CreatureFactory::CreateNew(species, nullptr));
}

// Makes one call for each of the three listed categories; a new category has to be added to this
// list to be covered.
void Cheats::CompleteRecipes() {
    auto& recipes = SystemOf<Inventory::RecipeManager>();
    using Definitions::StationCategory;
    for (const auto category : {StationCategory::Potion, StationCategory::Amulet, StationCategory::Scroll})
        recipes.CompleteRecipe(category);
}

// An unknown name is both logged and thrown: the log keeps the record and the exception fails the
// command. The factory is not reached with a null trait.
void Cheats::AddCreatureWithTrait(const std::string& traitName) {
    const auto trait = Library().GetDefinitionByName<Definitions::TraitDefinition>(traitName);
    if (!trait) {
        DebugLog::LogError("Trait with " + traitName + " doesn't exist!");
        Fail("no trait named " + traitName);
    }
    AddToRoster(Creatures::CreatureFactory::CreateNewWithTrait(trait, nullptr));
}

// The inventory is fetched before the loops, so if it is absent the command fails before anything
// is granted. Covers equipment as well as decorations.
void Cheats::UnlockAllCosmetics() {
    auto& inventory = SystemOf<Inventory::InventoryManager>();
    for (const auto& cosmetic : Library().GetAll<Definitions::EquipmentDefinition>()) inventory.AddEquipment(cosmetic);
    for (const auto& decoration : Library().GetAll<Definitions::DecorationDefinition>())
        inventory.AddDecoration(decoration);
}

// Makes a new creature for every species without checking here which ones the roster has. If one
// cannot be made the command fails at that point, and those added before it stay.
void Cheats::UnlockAllCreatures() {
    for (const auto& species : Library().GetAll<Definitions::CreatureDefinition>())
        AddToRoster(Creatures::CreatureFactory::CreateNew(species, nullptr));
}

// The null species leaves the choice to the factory. The creature joins the roster before the
// reveal screen is tried, so it is kept even if the screen does not open, which earns just a
// warning.
void Cheats::UnlockRandomCreature() {
    const auto creature = Creatures::CreatureFactory::CreateNew(nullptr, nullptr);
    AddToRoster(creature);
    if (!::Architecture::PlayerPort::Get().OpenScreen(ScreenManager::ScreenNames::CREATURE_REVEAL,
                                                      ScreenManager::ViewData(creature)))
        DebugLog::LogWarning("No creature reveal popup to show the new creature.");
}

namespace {

// The requirement table and the level curve both truncate, so a level's requirement can still read
// as the level below; the command steps on to the first total that shows the level asked for.
int FirstTotalShowing(const Creatures::Xp& xp, int level) {
    // Limits the search if the curve never shows the level; the total reached by then is returned
    // although it still reads lower.
    constexpr int MOST_STEPS = 4096;
    int total = xp.GetXpRequirementForLevel(level);
    // If level 5 requires 100 but 100 still reads as level 4 and 101 as level 5, one step is taken
    // and 101 is returned. The test against the largest int comes before the increment, so the
    // total cannot overflow.
    for (int step = 0; step < MOST_STEPS && total < std::numeric_limits<int>::max() && xp.LevelWithXp(total) < level;
         ++step)
        ++total;
    return total;
}

}  // namespace

// Replaces the total and does not add to it, so the command can lower the level as well as raise
// it.
void Cheats::SetWorkshopLevel(int level) {
    const int maxLevel = ::Architecture::Core::RemoteConfig::WorkshopSettings.WorkshopMaxLevel;
    // The range is tested before the workshop is touched, so a refused level changes nothing. With
    // a maximum of 1 no level passes.
    if (level < 1 || level > maxLevel - 1) {
        DebugLog::LogError(fmt::format("SetWorkshopLevel takes a level from 1 to {}.", maxLevel - 1));
        Fail("level out of range");
    }
    if (!SystemOf<Workshop>().Xp) Fail("the workshop has no level");
    // A reference, so the new total lands in the workshop's own record and not in a copy.
    auto& xp = *SystemOf<Workshop>().Xp;
    // Set directly: the level-changed notification stays silent, so no level-up is recorded.
    xp.TotalXp = FirstTotalShowing(xp, level);
    // Listeners still learn the new total. The callback is tested first because it may not be set.
    if (xp.XpChanged) xp.XpChanged(xp.TotalXp);
}

// Refusing zero and negative amounts keeps the command from being used to take currency away. The
// check stands here as well as in the console bounds, so it also holds for a direct call.
void Cheats::AddGold(int amount) {
    if (amount <= 0) Fail("the amount must be positive");
    SystemOf<Inventory::InventoryManager>().AddResource(Inventory::ResourceType::Currency, amount, "");
}

// Follows the same rule as AddGold and differs in the resource it credits.
void Cheats::AddPremium(int amount) {
    if (amount <= 0) Fail("the amount must be positive");
    SystemOf<Inventory::InventoryManager>().AddResource(Inventory::ResourceType::PremiumCurrency, amount, "");
}

// The blocked state is asked for first so that the console can tell it apart from a save that was
// tried and refused.
void Cheats::ForceSave() {
    auto& saves = SystemOf<::Architecture::Core::SaveSystem>();
    if (saves.State() == ::Architecture::Core::SaveSystem::SaveState::Blocked) Fail("saving is blocked");
    if (!saves.Save()) Fail("the save system refused the save");
}

// The task is not awaited, so the command returns without knowing the outcome; LoadAndReplay logs
// a failed load itself.
void Cheats::ForceLoad() { LoadAndReplay().Forget("forced load"); }

// Looks the controller up on every run and keeps no pointer, since a scene reload, such as the one
// ForceLoad causes, would leave a stored one dangling.
void Cheats::ForceGlobalBoost() {
    // The controller lives in the main scene; before it is loaded there is nothing to do.
    auto* controller =
        Platform::Runtime::Current().Scenes().FindObjectOfType<World::WorkshopBoosts::GlobalBoostIncentiveController>();
    if (!controller) {
        DebugLog::LogWarning("No global boost controller is loaded; no boost generated.");
        Fail("no global boost controller is loaded");
        return;
    }
    controller->GenerateNewBoost();
}

// Both ends are allowed, so 1 and MAX_FRAME_RATE pass while 0 fails and leaves the current rate
// untouched.
void Cheats::ForceFramerate(int framesPerSecond) {
    if (framesPerSecond < 1 || framesPerSecond > MAX_FRAME_RATE) {
        DebugLog::LogError(fmt::format("ForceFrameRate takes 1 to {} frames per second.", MAX_FRAME_RATE));
        Fail("frame rate out of range");
    }
    Platform::Runtime::Current().TargetFrameRate = framesPerSecond;
}

// Picks the species itself from the whole library, where UnlockRandomCreature leaves that to the
// factory.
void Cheats::AddRandomCreature() {
    const auto species = Library().GetAll<Definitions::CreatureDefinition>();
    // There is nothing to pick from an empty list, so the method returns without adding a creature
    // and without throwing.
    if (species.empty()) return;
    AddToRoster(Creatures::CreatureFactory::CreateNew(
        ::Architecture::Extensions::CollectionExtension::RandomItem(species), nullptr));
}

}  // namespace World
