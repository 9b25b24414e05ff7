#pragma once

#include <string>

#include "game/architecture/i_system.h"

namespace World {

// Developer commands for testing; each acts through the same system operations the game uses.
class Cheats : public ::Architecture::ICanGetSystem {
public:
    static constexpr int MAX_FRAME_RATE = 240;

    ::Architecture::IArchitecture* GetArchitecture() const override;

    // Registers every command with the developer console, once.
    void RegisterCheats();

    void AddTestCreature();
    void CompleteRecipes();
    void AddCreatureWithTrait(const std::string& traitName);
    void UnlockAllCosmetics();
    void UnlockAllCreatures();
    void UnlockRandomCreature();
    void SetWorkshopLevel(int level);
    void AddGold(int amount);
    void AddPremium(int amount);
    void ForceSave();
    void ForceLoad();
    void ForceGlobalBoost();
    void ForceFramerate(int framesPerSecond);
    // Not a command: a creature of a species drawn uniformly from all of them.
    void AddRandomCreature();
};

}  // namespace World
