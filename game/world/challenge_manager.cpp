/*
 * Runs the daily and permanent challenge lists: it draws them from the enabled definitions,
 * advances them when statistics arrive by signal, and writes and reads them with the save.
 * Initialise empties both lists and subscribes, so it has to run before Load fills them.
 * OnSecondTick replaces the daily list once the validated server time passes ResetTime. Changes
 * made by counting or by the timed refresh are announced with OnChallengesChanged, while the
 * drawing methods themselves send nothing and leave that to their caller.
 */
#include "game/world/challenge_manager.h"

#include <algorithm>
#include <chrono>

#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/challenge_signals.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/collection_extension.h"
#include "game/common/debug_log.h"
#include "game/common/definition_refs.h"
#include "game/common/helper.h"
#include "game/common/time_manager.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "platform/persistence/record_fields.h"

namespace World {

namespace {

using Architecture::Signals::SignalRegistry;

constexpr auto ONE_DAY = std::chrono::hours(24);

// One shared statistic is enough. The definition is dereferenced unchecked, so Advance tests it
// before calling.
bool Listens(const Challenge& challenge, const std::vector<TrackedGameStat>& gameStats) {
    const auto& linked = challenge.Definition->LinkedStat;
    return std::any_of(linked.begin(), linked.end(), [&gameStats](TrackedGameStat stat) {
        return std::find(gameStats.begin(), gameStats.end(), stat) != gameStats.end();
    });
}

// Adds at most one per challenge and call, however many statistics match: a challenge at 3 linked
// to two of the reported statistics goes to 4, not 5. Progress stops at the target, so at 5 of 5
// it stays.
void Advance(ChallengeList& list, const std::vector<TrackedGameStat>& gameStats) {
    for (const auto& challenge : list)
        if (challenge->Definition && challenge->Progress < challenge->Target() && !challenge->Collected &&
            Listens(*challenge, gameStats))
            ++challenge->Progress;
}

bool HasFinishedUncollected(const ChallengeList& list) {
    return std::any_of(list.begin(), list.end(), [](const auto& c) { return c->IsFinished() && !c->Collected; });
}

// Stores the definition by its identifier, which ChallengesFromJson resolves again; target and
// linked statistics therefore come from the current definition and not from the save.
Platform::Json ChallengesToJson(const ChallengeList& list) {
    Platform::Json out = Platform::Json::array();
    for (const auto& challenge : list) {
        if (!challenge->Definition) continue;
        out.push_back({{"Definition", challenge->Definition->InternalIdentifier},
                       {"Progress", challenge->Progress},
                       {"Collected", challenge->Collected}});
    }
    return out;
}

// A challenge whose definition no longer resolves is dropped (logged by the resolver).
template <class Kind>
ChallengeList ChallengesFromJson(const Platform::Json& json, const std::string& key) {
    // Bad data shortens the list and never aborts the load: a value that is not an array gives an
    // empty list, and a bad entry is skipped while the rest are still read.
    ChallengeList list;
    if (!json.is_array()) {
        Platform::LoadReport::NotAList(key);
        return list;
    }
    for (const auto& entry : json) {
        if (!entry.is_object()) {
            Platform::LoadReport::Dropped(key, "a challenge that is not a record");
            continue;
        }
        auto definition = Definitions::Refs::Resolve<Kind, Definitions::ChallengeDefinition>(
            entry.value("Definition", Platform::Json()), key);
        if (!definition) continue;
        auto challenge = std::make_shared<Challenge>(std::move(definition));
        // Progress never exceeds the target, which may have been lowered since the save.
        const int stored = Platform::RecordFields::Value(entry, "Progress", 0, "Challenge");
        // With a target of 10, a stored 12 becomes 10 and a stored -3 becomes 0. The inner max
        // keeps the upper bound from falling below 0 for a negative target, which std::clamp does
        // not allow.
        challenge->Progress = std::clamp(stored, 0, std::max(0, challenge->Target()));
        challenge->Collected = Platform::RecordFields::Value(entry, "Collected", false, "Challenge");
        list.push_back(std::move(challenge));
    }
    return list;
}

}  // namespace

// A test handed to SetStationBuiltTest beforehand is kept; the grid lookup is installed only when
// there is none.
void ChallengeManager::Initialise() {
    // The grid is asked at draw time, so the test follows what is built then.
    if (!_stationBuilt)
        _stationBuilt = [this](const Definitions::StationDefinition& station) {
            auto* architecture = GetArchitecture();
            auto* world = architecture ? architecture->GetSystem<WorldManager>() : nullptr;
            // Without an architecture or a world the answer is false, so challenges tied to a
            // station are not offered.
            return world && world->HasStructureWithDefinition(&station);
        };
    DailyChallenges.clear();
    PermanentChallenges.clear();
    ResetTime = Architecture::Core::TimeManager::LocalTime() + ONE_DAY;
    _statListener = SignalRegistry::Get<Architecture::Signals::SendChallengeStatistic>().AddListener(
        [this](TrackedGameStat stat) { TrackStat(stat); });
    _statListListener = SignalRegistry::Get<Architecture::Signals::SendChallengeStatisticList>().AddListener(
        [this](const std::vector<TrackedGameStat>& stats) { TrackStat(stats); });
}

void ChallengeManager::TrackStat(TrackedGameStat obj) { TrackStat(std::vector<TrackedGameStat>{obj}); }

// Both lists count the same event. The signal goes out even if no challenge moved, so listeners
// cannot take it as proof of progress.
void ChallengeManager::TrackStat(const std::vector<TrackedGameStat>& gameStats) {
    Advance(DailyChallenges, gameStats);
    Advance(PermanentChallenges, gameStats);
    SignalRegistry::Get<Architecture::Signals::OnChallengesChanged>().Dispatch();
}

bool ChallengeManager::IsOffered(const Definitions::DailyChallengeDefinition& definition) const {
    // A daily challenge tied to no station is always offered.
    if (!definition.RequiresDefinition) return true;
    // Calling an empty std::function throws, so without a test the answer is simply no.
    return _stationBuilt && _stationBuilt(*definition.RequiresDefinition);
}

// Discards the old daily list with its progress and starts a new day from now. It sends no signal;
// OnSecondTick does so after calling it.
const ChallengeList& ChallengeManager::RefreshDailyTasks() {
    Architecture::Extensions::DebugLog::Log<ChallengeManager>("Refreshing Challenges!");
    DailyChallenges = ChallengeList{};
    std::vector<std::shared_ptr<Definitions::DailyChallengeDefinition>> pool;
    for (auto& definition : Definitions::Refs::AllEnabled<Definitions::DailyChallengeDefinition>())
        if (IsOffered(*definition)) pool.push_back(definition);
    const int count = Architecture::Core::RemoteConfig::Globals.DailyChallengeCount;
    // Each draw takes its item out of the pool, so no pool entry is drawn twice. A count of 3 with
    // 2 offered definitions gives 2 challenges, and a count of 0 or less gives none.
    for (int i = 0; i < count; ++i)
        if (!pool.empty())
            DailyChallenges.push_back(
                std::make_shared<Challenge>(Architecture::Extensions::CollectionExtension::RandomItemRemove(pool)));
    ResetTime = Architecture::Core::TimeManager::LocalTime() + ONE_DAY;
    return DailyChallenges;
}

// Uses the configured new-game set in random order, or an ordinary draw if that set is absent or
// empty. Only the ordinary draw changes ResetTime.
const ChallengeList& ChallengeManager::DefaultChallenges() {
    DailyChallenges = ChallengeList{};
    auto settings =
        Definitions::Refs::ByName<Definitions::WorkshopDefinition>(Definitions::WorkshopDefinition::ASSET_NAME);
    if (!settings || settings->NewGameDailyChallenges.empty()) return RefreshDailyTasks();
    // A copy, because the draws below empty it and the shared definition must keep its own list.
    auto remaining = settings->NewGameDailyChallenges;
    while (!remaining.empty()) {
        auto definition = Architecture::Extensions::CollectionExtension::RandomItemRemove(remaining);
        // A null entry is skipped but has already left the list, so the loop still ends.
        if (definition) DailyChallenges.push_back(std::make_shared<Challenge>(std::move(definition)));
    }
    return DailyChallenges;
}

// Takes every enabled definition, with no draw and no station test, and starts each at zero
// progress.
const ChallengeList& ChallengeManager::InitialisePermanentChallenges() {
    PermanentChallenges = ChallengeList{};
    for (auto& definition : Definitions::Refs::AllEnabled<Definitions::PermanentChallengeDefinition>())
        PermanentChallenges.push_back(std::make_shared<Challenge>(definition));
    return PermanentChallenges;
}

bool ChallengeManager::HasUncollectedChallenges() const {
    return HasFinishedUncollected(DailyChallenges) || HasFinishedUncollected(PermanentChallenges);
}

void ChallengeManager::OnSecondTick() {
    ResetTime = Architecture::Core::TimeManager::WithinOneInterval(ResetTime, ONE_DAY);
    // The refresh needs a strictly later time; at exactly ResetTime it still waits.
    if (Architecture::Core::TimeManager::LastValidatedServerTime() <= ResetTime) return;
    // Also moves ResetTime a day ahead, which keeps the next tick from refreshing again.
    RefreshDailyTasks();
    // The timed refresh opens the ad refresh again and lights the HUD at once.
    if (auto* workshop = GetArchitecture() ? GetArchitecture()->GetSystem<Workshop>() : nullptr)
        workshop->HasRefreshedChallengesToday = false;
    SignalRegistry::Get<Architecture::Signals::OnChallengesChanged>().Dispatch();
}

void ChallengeManager::OnMinuteTick() {}

std::string ChallengeManager::Key(const char* name) const {
    return Architecture::Core::Helper::GetSaveKey(*this, name);
}

// Writes three separate entries. Load asks for the same names, so renaming one here alone would
// make it fall back to its default.
void ChallengeManager::Save(const Platform::SaveFileSettings& settings) {
    using Platform::SaveSerializer;
    SaveSerializer::SaveJson(Key("DailyChallenges"), ChallengesToJson(DailyChallenges), settings);
    SaveSerializer::SaveJson(Key("PermanentChallenges"), ChallengesToJson(PermanentChallenges), settings);
    SaveSerializer::SaveJson(Key("ChallengeResetTime"), Definitions::Refs::TimeToJson(ResetTime), settings);
}

void ChallengeManager::Load(const Platform::SaveFileSettings& settings) {
    using Platform::SaveSerializer;
    // Each default is drawn before its read, as a new game would.
    DefaultChallenges();
    // The default list survives only if nothing could be read. An entry that is present but
    // malformed replaces it with whatever could be parsed, possibly an empty list.
    if (auto json = SaveSerializer::LoadJson(Key("DailyChallenges"), settings))
        DailyChallenges = ChallengesFromJson<Definitions::DailyChallengeDefinition>(*json, Key("DailyChallenges"));
    InitialisePermanentChallenges();
    if (auto json = SaveSerializer::LoadJson(Key("PermanentChallenges"), settings))
        PermanentChallenges =
            ChallengesFromJson<Definitions::PermanentChallengeDefinition>(*json, Key("PermanentChallenges"));
    // Comes last because DefaultChallenges may have fallen back to RefreshDailyTasks, which sets
    // ResetTime itself. Without a stored time the default is a day from now.
    ResetTime = Architecture::Core::TimeManager::WithinOneInterval(
        Definitions::Refs::LoadTime(Key("ChallengeResetTime"), Architecture::Core::TimeManager::LocalTime() + ONE_DAY,
                                    settings),
        ONE_DAY);
}

}  // namespace World
