/*
 * Combines shortcuts to shared game services (saving, rewarded ads, signals, dialogs, reward
 * effects) with small calculations for rewards, chance, time of day, colour and text. The cached
 * save system, the popup opener and the newest ad request sit in one static state, which
 * ResetForTests replaces as a whole. Error messages go to the opener when one is set and otherwise
 * to the player port's dialog. The three gold rewards share one formula and one base, and differ
 * in the power they read from the remote settings.
 */
#include "game/common/helper.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "game/architecture/ad_requester.h"
#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/save_system.h"
#include "game/architecture/signals/challenge_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/debug_log.h"
#include "game/vocabulary/confirmation_window_data.h"
#include "game/vocabulary/i_persistent.h"
#include "game/vocabulary/player_port.h"
#include "platform/core/clock.h"
#include "platform/core/static_resets.h"
#include "platform/input/input.h"
#include "platform/persistence/player_prefs.h"
#include "platform/ui/event_system.h"

namespace Architecture::Core {

namespace {

struct HelperState {
    // Not owned; valid only while the token below reports its container alive.
    SaveSystem* Cached = nullptr;
    // The container the cached save system belongs to; a new container means a new lookup.
    std::weak_ptr<Platform::LifeToken> SaveSystemOwner;
    Helper::ErrorPopupOpener ErrorPopup;
    // The newest ad request, kept until the next one replaces it.
    std::shared_ptr<Ads::AdRequester> AdRequester;
};

HelperState& State() {
    static HelperState state;
    // A static initialiser runs once, so the reset hook is registered on first use and not on
    // later calls; the comma expression only gives the flag its value.
    static const bool registered = (Platform::StaticResets::Register([] { Helper::ResetForTests(); }), true);
    (void)registered;
    return state;
}

}  // namespace

// Assigns over the same object, so references obtained from State() stay valid while their
// contents go back to empty.
void Helper::ResetForTests() { State() = HelperState{}; }

void Helper::RequestRewardedAd(const std::string& placementID, std::function<void(bool)> onComplete) {
    State().AdRequester = Ads::AdRequester::Create(placementID, std::move(onComplete));
}

SaveSystem* Helper::CachedSaveSystem() {
    auto& state = State();
    auto owner = state.SaveSystemOwner.lock();
    // A lookup is due when nothing was found yet, when the token is gone, or when someone still
    // holds the token but it is marked dead. A null result is returned as it is and looked up
    // again on the next call.
    if (!state.Cached || !owner || !owner->Alive) {
        IArchitecture* architecture = Engine::Interface();
        state.Cached = architecture->GetSystem<SaveSystem>();
        // Held weakly, so the cache does not prolong the life of the token it checks.
        state.SaveSystemOwner = architecture->Life();
    }
    return state.Cached;
}

void Helper::SaveGame() {
    // Without a save system the request is dropped silently.
    if (SaveSystem* saveSystem = CachedSaveSystem()) saveSystem->Save();
}

std::string Helper::GetSaveKey(const ITypeNamed& persistent, std::string_view key) {
    // Type "A.B" with key "Level" gives "A.B_Level". Renaming either part changes the key, so data
    // stored under the old one is no longer found.
    return fmt::format("{0}_{1}", persistent.GetTypeFullName(), key);
}

std::string Helper::GetSaveKey(const IPersistent* persistent, std::string_view key) {
    // The cast also gives null for a null pointer, so that case raises the same error.
    const auto* named = dynamic_cast<const ITypeNamed*>(persistent);
    if (!named) throw std::invalid_argument("A saved object must declare its full type name");
    return GetSaveKey(*named, key);
}

void Helper::SendChallengeStat(World::TrackedGameStat stat) {
    Signals::SignalRegistry::Get<Signals::SendChallengeStatistic>().Dispatch(stat);
}

void Helper::SendChallengeStat(const std::vector<World::TrackedGameStat>& stats) {
    Signals::SignalRegistry::Get<Signals::SendChallengeStatisticList>().Dispatch(stats);
}

void Helper::SetErrorPopupOpener(ErrorPopupOpener opener) { State().ErrorPopup = std::move(opener); }

std::string Helper::FormatErrorCode(const std::string& errorMessage, const std::string& majorCode,
                                    const std::string& minorCode) {
    return fmt::format("{0} \n {1}:{2}", errorMessage, majorCode, minorCode);
}

void Helper::ShowErrorCode(const std::string& errorMessage, const std::string& majorCode,
                           const std::string& minorCode) {
    const std::string message = FormatErrorCode(errorMessage, majorCode, minorCode);
    if (State().ErrorPopup) {
        State().ErrorPopup("Error!", message, "Ok");
        return;
    }
    ::UI::ConfirmationWindowData data;
    data.Header = "Error!";
    data.Message = message;
    data.ConfirmationText = "Ok";
    PlayerPort::Get().ShowDialog(data);
}

namespace {

void SpawnFromPointer(RewardParticle kind, int amount) {
    PlayerPort::Get().SpawnReward(kind, Platform::Input::PointerPosition(), amount);
}

}  // namespace

void Helper::SpawnGold(int amount) { SpawnFromPointer(RewardParticle::Gold, amount); }

void Helper::SpawnSeed(int amount) { SpawnFromPointer(RewardParticle::Seed, amount); }

void Helper::SpawnPremium(int amount) { SpawnFromPointer(RewardParticle::Premium, amount); }

void Helper::SpawnXp(int amount) { SpawnFromPointer(RewardParticle::Xp, amount); }

bool Helper::IsPointerOverUIObject() { return Platform::EventSystem::IsPointerOverUI(); }

// The power is cut to a whole number before it multiplies: base 100, power 1.5 and level 3 give
// 3.375, then 3, so 300. At level 1 the factor is 1 and the base comes back unchanged.
int Helper::ScaledGold(int goldBase, float power, int level) {
    const float x = static_cast<float>(std::pow(static_cast<double>(power), static_cast<double>(level)));
    // Written as a negated test because NaN fails every ordered comparison; this way NaN and
    // positive infinity both reach the cap instead of the integer cast below.
    if (!(static_cast<double>(x) <= 2147483647.0)) return INT_MAX_VALUE;  // also NaN
    const auto whole = static_cast<std::int64_t>(std::trunc(x));
    // The 64-bit product lets the next check see the real value: 100000 times 30000 is 3000000000,
    // past the int range, and comes back capped.
    const std::int64_t product = static_cast<std::int64_t>(goldBase) * whole;
    if (product > INT_MAX_VALUE || product < -2147483647LL - 1) return INT_MAX_VALUE;
    return static_cast<int>(product);
}

int Helper::GetTinyGoldScaledReward(int level) {
    const auto& settings = RemoteConfig::WorkshopSettings;
    return ScaledGold(settings.GoldRewardBase, settings.TinyRewardGoldPOW, level);
}

int Helper::GetSmallGoldScaledReward(int level) {
    const auto& settings = RemoteConfig::WorkshopSettings;
    return ScaledGold(settings.GoldRewardBase, settings.SmallRewardGoldPOW, level);
}

int Helper::GetLargeGoldScaledReward(int level) {
    const auto& settings = RemoteConfig::WorkshopSettings;
    return ScaledGold(settings.GoldRewardBase, settings.LargeRewardGoldPOW, level);
}

float Helper::GetQuadraticScaledForLevel(float baseValue, float mod, int level) {
    // Squared in 64 bits because level 50000 already gives 2500000000, too large for an int. With
    // base 10, mod 0.5 and level 4 the result is 16 * 0.5 + 10 = 18.
    const auto square = static_cast<float>(static_cast<std::int64_t>(level) * level);
    return square * mod + baseValue;
}

bool Helper::RollChance(int chance) { return Platform::Random::Range(0, 100) <= chance; }

bool Helper::RollChance(float chance) { return static_cast<float>(Platform::Random::Range(0, 100)) <= chance; }

int Helper::LocalHour() { return Platform::Clock::LocalNow().Hour; }

bool Helper::IsMorning() {
    const int hour = LocalHour();
    // Whole hours are compared, so the range runs from 8:00 through 11:59.
    return hour >= 8 && hour <= 11;
}

bool Helper::IsDay() {
    const int hour = LocalHour();
    return hour >= 12 && hour <= 17;
}

bool Helper::IsEvening() {
    const int hour = LocalHour();
    return hour >= 18 && hour <= 21;
}

bool Helper::IsNight() {
    const int hour = LocalHour();
    return hour == 23 || (hour >= 0 && hour <= 5);
}

// The default of 0 makes a key that was never written read as not synced.
bool Helper::IsCloudSynced() { return Platform::PlayerPrefs::GetInt("ISCLOUDSYNCED", 0) > 0; }

bool Helper::HasAskedToCloudSync() { return Platform::PlayerPrefs::GetInt("HASASKEDTOCLOUD", 0) > 0; }

Platform::Color Helper::LinearBlend(Platform::Color color, Platform::Color backColor) {
    // An even mix of the three colour channels; alpha comes from `color` alone and that of
    // `backColor` is ignored.
    return {(color.r + backColor.r) / 2.0f, (color.g + backColor.g) / 2.0f, (color.b + backColor.b) / 2.0f, color.a};
}

std::string Helper::RemoveSpecialCharacters(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // The limit of 128 drops the bytes of multi-byte characters whatever the locale, and the
        // unsigned cast keeps negative values out of isalnum, where they are undefined. "a-b c.1"
        // becomes "abc.1".
        if ((u < 128 && std::isalnum(u)) || c == '_' || c == '.') out.push_back(c);
    }
    return out;
}

// Removes the space character only; tabs and line breaks stay.
std::string Helper::RemoveWhitespace(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out.push_back(c);
    return out;
}

std::string Helper::FirstCharacterUpper(std::string_view text) {
    std::string out(text);
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

Platform::Vector2 Helper::NormalisedDistribute(float minX, float maxX, float minY, float maxY) {
    auto draw = [](float lo, float hi) {
        const float mid = (lo + hi) / 2.0f;
        const float end = (hi - mid) / 3.0f;
        // Either bound can be the larger, so the smaller is passed first: -9 and 9 give mid 0 and
        // end 3, a draw from 0 to 3.
        return mid <= end ? Platform::Random::Range(mid, end) : Platform::Random::Range(end, mid);
    };
    const float x = draw(minX, maxX);
    const float y = draw(minY, maxY);
    return {x, y};
}

int Helper::WeightedRandomStatNumber(float min, float max) {
    const float r = Platform::Random::Value();
    // Small draws give the large results: with min 1 and max 10, r = 0 gives 10, while r = 0.5
    // gives 10 / 6, rounded to 2.
    const double value = std::nearbyint(static_cast<double>(max / (r * max + min)));
    // Also catches NaN and the infinity from a zero divisor, since casting a value outside the int
    // range is undefined.
    if (!(value < 2147483647.0)) return INT_MAX_VALUE;
    if (!(value > -2147483648.0)) return -2147483647 - 1;
    return static_cast<int>(value);
}

}  // namespace Architecture::Core
