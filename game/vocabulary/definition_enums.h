/*
 * Fixes the integer values of the categories that definitions use, from creature races to workshop
 * rewards. The values are written out, so reordering the lines changes none of them.
 */
#pragma once

namespace Definitions {

enum class CreatureRace : int { Plants = 0, Vegetables = 1, Ghosts = 2, Fungi = 3, Unique = 4 };

enum class StationCategory : int { Potion = 0, Scroll = 1, Amulet = 2, Other = 3 };

enum class StructureCategory : int { Structure = 0, Rugs = 1, Surface = 2, Background = 3, Table = 4 };

// Not interchangeable with StructureCategory by value: Structure is 1 here and 0 there. A zero
// value means Rug, not None.
enum class DecorationLayer : int { Rug = 0, Structure = 1, Station = 2, None = 3 };

enum class EquipSlotType : int { Top = 0, Body = 1, Back = 2, Eye = 3, Brow = 4, Mouth = 5 };

// Here None is 0, so a value-initialised type reads as no resource.
enum class ItemResourceType : int {
    None = 0,
    PotionBase = 1,
    Dust = 2,
    Potion = 3,
    Parchments = 4,
    Ink = 5,
    Scroll = 6,
    Twine = 7,
    Twigs = 8,
    Amulets = 9,
};

enum class WorkshopLevelAvailableReward : int {
    SmallGold = 0,
    LargeGold = 1,
    SmallUpgrade = 2,
    LargeUpgrade = 3,
    SmallPremium = 4,
    LargePremium = 5,
    Equipment = 6,
    Creature = 7,
};

}  // namespace Definitions
