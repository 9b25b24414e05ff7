/*
 * Gives each counted game event a fixed integer, with None at -1 so that the events themselves run
 * without a gap from 0 to 26.
 */
#pragma once

namespace World {

// The counted game events of the challenges.
enum class TrackedGameStat : int {
    None = -1,
    SoldBasicDust = 0,
    SoldAmethystDust = 1,
    SoldMoonstoneDust = 2,
    SoldOpalDust = 3,
    SoldEther = 4,
    SoldInkPlain = 5,
    SoldInkArcane = 6,
    SoldInkLesser = 7,
    SoldInkEldritch = 8,
    SoldPaper = 9,
    SoldTwigBasic = 10,
    SoldTwigEnchanted = 11,
    SoldTwigMythical = 12,
    SoldTwigProtection = 13,
    SoldTwine = 14,
    PotionsCreated = 15,
    ScrollsCreated = 16,
    AmuletsCreated = 17,
    CreaturesUnlocked = 18,
    CreatureDestroyed = 19,
    TraitsRerolled = 20,
    PotionsSold = 21,
    ScrollsSold = 22,
    AmuletsSold = 23,
    // The three totals across a kind follow the single items, leaving those numbers as they are.
    SoldAnyDust = 24,
    SoldAnyInk = 25,
    SoldAnyTwig = 26,
};

}  // namespace World
