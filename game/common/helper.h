#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/vocabulary/tracked_game_stat.h"
#include "game/vocabulary/type_name.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/runtime/object.h"

namespace Architecture {
class IPersistent;
}
namespace Architecture::Core {
class SaveSystem;
}

namespace Architecture::Core {

// Game-wide shortcuts: save now, count challenge events, scaled rewards, chance rolls, time of day.
class Helper {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Core.Helper";
    static constexpr int INT_MAX_VALUE = 2147483647;

    // Saving and signals.
    static void SaveGame();
    // Reward particles of an amount from the pointer towards the HUD; nothing without a spawner.
    static void SpawnGold(int amount);
    static void SpawnSeed(int amount);
    static void SpawnPremium(int amount);
    static void SpawnXp(int amount);
    static bool IsPointerOverUIObject();
    // "{full type name}_{key}" of the saving object's run-time type.
    static std::string GetSaveKey(const ITypeNamed& persistent, std::string_view key);
    static std::string GetSaveKey(const IPersistent* persistent, std::string_view key);
    static void SendChallengeStat(World::TrackedGameStat stat);
    static void SendChallengeStat(const std::vector<World::TrackedGameStat>& stats);

    // Ads and errors.
    // A rewarded ad for the placement; onComplete hears true when the ad was watched to the end.
    static void RequestRewardedAd(const std::string& placementID, std::function<void(bool)> onComplete);
    // Who shows the error dialog in place of the player port, when set.
    using ErrorPopupOpener =
        std::function<void(const std::string& header, const std::string& message, const std::string& confirmText)>;
    static void SetErrorPopupOpener(ErrorPopupOpener opener);
    static void ShowErrorCode(const std::string& errorMessage, const std::string& majorCode,
                              const std::string& minorCode);
    static std::string FormatErrorCode(const std::string& errorMessage, const std::string& majorCode,
                                       const std::string& minorCode);

    // Level-scaled gold, saturating at INT_MAX_VALUE.
    static int GetTinyGoldScaledReward(int level);
    static int GetSmallGoldScaledReward(int level);
    static int GetLargeGoldScaledReward(int level);
    static int ScaledGold(int goldBase, float power, int level);
    static float GetQuadraticScaledForLevel(float baseValue, float mod, int level);

    // Chance and time of day (local clock hour).
    static bool RollChance(int chance);
    static bool RollChance(float chance);
    static bool IsMorning();
    static bool IsDay();
    static bool IsEvening();
    static bool IsNight();
    static int LocalHour();

    // Preferences.
    static bool IsCloudSynced();
    static bool HasAskedToCloudSync();

    static Platform::Color LinearBlend(Platform::Color color, Platform::Color backColor);

    // Small text and random utilities.
    static std::string RemoveSpecialCharacters(std::string_view text);
    static std::string RemoveWhitespace(std::string_view text);
    static std::string FirstCharacterUpper(std::string_view text);
    // A value drawn uniformly over the enumeration's declared values, which C++ cannot list itself.
    template <class T, std::size_t N>
    static T GetRandom(const std::array<T, N>& declaredValues) {
        static_assert(N > 0);
        return declaredValues[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(N)))];
    }
    static Platform::Vector2 NormalisedDistribute(float minX, float maxX, float minY, float maxY);
    static int WeightedRandomStatNumber(float min, float max);

    static void ResetForTests();

private:
    static SaveSystem* CachedSaveSystem();
};

}  // namespace Architecture::Core
