/*
 * Fills a popup with pooled rows of the player's creatures and hands the tapped one to whoever
 * asked for it. Open takes the receiver, an optional filter and an optional station from the view
 * data, then sorts. Each sort reads the roster afresh through SourceList, orders the result and
 * passes it to Set, which returns the old rows to the pool and binds new ones. Tapping a row leads
 * to Pick, which answers the receiver and closes; the row's inspect signal opens the details panel
 * instead.
 */
#include "game/screens/creatures/creature_select_popup.h"

#include <algorithm>
#include <cctype>

#include "game/architecture/engine.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/station_definition.h"
#include "game/screens/creatures/creature_statistics_part_panel.h"
#include "game/ui/rows/full_creature_slot_ui.h"
#include "game/world/station.h"
#include "platform/runtime/game_object.h"

namespace UI {

using CreaturePtr = std::shared_ptr<Creatures::Creature>;

Architecture::IArchitecture* CreatureSelectPopup::GetArchitecture() const { return Architecture::Engine::Interface(); }

void CreatureSelectPopup::Awake() {
    Popup::Awake();
    // The pool is built once. A replacement would lose track of the rows the first one had handed
    // out.
    if (_pool) return;
    _pool = std::make_unique<Platform::ObjectPool<Platform::Ref<FullCreatureSlotUI>>>(
        [this]() -> Platform::Ref<FullCreatureSlotUI> {
            // Yields an empty Ref when the template or parent is missing, or when the built object
            // has no slot component. Set skips such rows.
            auto* row = Prefab && Parent ? Prefab(Parent.Get()) : nullptr;
            return Platform::Ref<FullCreatureSlotUI>(row ? row->GetComponent<FullCreatureSlotUI>() : nullptr);
        },
        [this](Platform::Ref<FullCreatureSlotUI> ref) {
            auto* row = ref.Get();
            if (!row) return;
            // Tracking starts when a row is taken from the pool and ends when it is given back, so
            // the list holds just the rows in use.
            _tracked.push_back(row);
            row->GetGameObject()->SetActive(true);
        },
        [this](Platform::Ref<FullCreatureSlotUI> ref) {
            auto* row = ref.Get();
            if (!row) return;
            // The click listener captures a shared pointer to its creature; removing it stops an
            // idle row from keeping that creature alive or answering with it.
            if (auto* button = row->GetGameObject()->GetComponent<Platform::Button>())
                button->onClick.RemoveAllListeners();
            row->GetGameObject()->SetActive(false);
            std::erase(_tracked, row);
        },
        [this](Platform::Ref<FullCreatureSlotUI> ref) {
            // Rows already gone with the scene need nothing more.
            auto* row = ref.Get();
            if (!row) return;
            std::erase(_tracked, row);
            Platform::Destroy(row->GetGameObject());
        },
        true, POOL_CAPACITY, POOL_MAX_SIZE);
}

ICanRequestCreature* CreatureSelectPopup::RequestCreature() const {
    // A receiver that is a scene object may have gone since it asked.
    if (_requestCreatureLife && !_requestCreatureLife->Alive) return nullptr;
    return _requestCreature;
}

void CreatureSelectPopup::Open(const ScreenManager::ViewData& data) {
    Popup::Open(ScreenManager::ViewData());
    _func = nullptr;
    CloseInformationPanel();
    // Every opening starts from a clean receiver, station and filter, so an old asker is never answered.
    _requestCreature = nullptr;
    _requestCreatureLife.reset();
    _requestingStation.reset();
    if (auto* panel = InformationPanel.Get()) panel->GetGameObject()->SetActive(false);
    if (auto* receiver = data.Last<ICanRequestCreature>()) {
        _requestCreature = receiver;
        // The token is shared, so it can still be read after the receiver itself is destroyed.
        if (auto* object = dynamic_cast<Platform::Object*>(receiver)) _requestCreatureLife = object->Life();
    }
    if (const auto* filter = data.Last<CreatureFilter>()) _func = *filter;
    if (auto station = data.LastShared<World::Station>()) _requestingStation = station;
    // Must come last: it builds the rows at once, using the filter and station set above.
    SortByBest();
}

void CreatureSelectPopup::Close() {
    Popup::Close();
    _func = nullptr;
    _requestCreature = nullptr;
    _requestCreatureLife.reset();
    _requestingStation.reset();
}

std::vector<CreaturePtr> CreatureSelectPopup::SourceList() const {
    std::vector<CreaturePtr> list;
    auto* roster = GetArchitecture()->GetSystem<Creatures::CreatureManager>();
    if (!roster) return list;
    for (const auto& creature : roster->AllCreatures())
        if (creature && (!_func || _func(*creature))) list.push_back(creature);
    return list;
}

namespace {

// Level 7 with 2 traits gives 9.
int LevelAndTraits(const Creatures::Creature& c) { return c.CurrentLevel + static_cast<int>(c.OwnedTraits.size()); }

float StationScore(const Creatures::Creature& c, const World::Station& station) {
    // Without a definition every creature scores 0, so the order falls to the tie-break on level
    // and traits.
    if (!station.TargetDefinition) return 0;
    return c.GetStatistic(station.TargetDefinition->LinkedProductionStatistic) +
           c.GetStatistic(station.TargetDefinition->LinkedSellPriceStatistic);
}

// Letters compare without case first, then lower case before upper case, as a culture-aware order does.
bool NameLess(const std::string& a, const std::string& b) {
    const auto lower = [](std::string s) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which bytes of non-ASCII names can be where char is signed.
        for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    };
    const std::string la = lower(a), lb = lower(b);
    if (la != lb) return la < lb;
    // Reached when the names differ in case at most. Lower-case ASCII letters have higher codes,
    // so the larger string goes first: "bob" comes before "Bob". Equal names give false, as a
    // strict ordering requires.
    return a > b;
}

}  // namespace

std::vector<CreaturePtr> CreatureSelectPopup::OrderByBest(std::vector<CreaturePtr> list,
                                                          const World::Station* station) {
    // The two cases run in opposite directions. With a station the list rises by score: 8 comes
    // before 12, and equal scores rise by level plus traits. Without one it falls by level plus
    // traits: level 4 with 3 traits (7) comes before level 5 with 1 trait (6). Full ties keep
    // roster order.
    if (station) {
        std::stable_sort(list.begin(), list.end(), [station](const CreaturePtr& a, const CreaturePtr& b) {
            const float sa = StationScore(*a, *station), sb = StationScore(*b, *station);
            if (sa != sb) return sa < sb;
            return LevelAndTraits(*a) < LevelAndTraits(*b);
        });
    } else {
        std::stable_sort(list.begin(), list.end(), [](const CreaturePtr& a, const CreaturePtr& b) {
            return LevelAndTraits(*a) > LevelAndTraits(*b);
        });
    }
    return list;
}

std::vector<CreaturePtr> CreatureSelectPopup::OrderByName(std::vector<CreaturePtr> list) {
    // The arguments are swapped, so names run from Z to A: Alice, bob and Bob come out as Bob,
    // bob, Alice.
    std::stable_sort(list.begin(), list.end(),
                     [](const CreaturePtr& a, const CreaturePtr& b) { return NameLess(b->Name(), a->Name()); });
    return list;
}

std::vector<CreaturePtr> CreatureSelectPopup::OrderByLevel(std::vector<CreaturePtr> list) {
    // Lowest level first; the stable sort keeps creatures of equal level in roster order.
    std::stable_sort(list.begin(), list.end(),
                     [](const CreaturePtr& a, const CreaturePtr& b) { return a->CurrentLevel < b->CurrentLevel; });
    return list;
}

void CreatureSelectPopup::MarkSortButton(const Platform::Ref<Platform::Button>& shown) {
    for (const auto* button : {&SortBestButton, &SortAlphabeticalButton, &SortLevelButton})
        if (auto* b = button->Get()) b->SetInteractable(button != &shown);
}

void CreatureSelectPopup::SortByBest() {
    MarkSortButton(SortBestButton);
    Set(OrderByBest(SourceList(), _requestingStation.get()));
}

void CreatureSelectPopup::SortByName() {
    MarkSortButton(SortAlphabeticalButton);
    Set(OrderByName(SourceList()));
}

void CreatureSelectPopup::SortByLevel() {
    MarkSortButton(SortLevelButton);
    Set(OrderByLevel(SourceList()));
}

void CreatureSelectPopup::ClearList() {
    // Emptied before the rows go back; the release callback's erase then simply finds nothing.
    _tracked.clear();
    _inspectSubscriptions.clear();
    if (!Parent || !_pool) return;
    for (auto* child : Parent->Children())
        if (child->ActiveSelf())
            if (auto* row = child->GetComponent<FullCreatureSlotUI>())
                _pool->Release(Platform::Ref<FullCreatureSlotUI>(row));
}

void CreatureSelectPopup::Set(const std::vector<CreaturePtr>& creatures) {
    ClearList();
    if (auto* label = NoCreaturesLabel.Get()) label->GetGameObject()->SetActive(creatures.empty());
    if (creatures.empty() || !_pool) return;
    Platform::Ref<CreatureSelectPopup> self(this);
    int position = 0;
    for (const auto& creature : creatures) {
        auto* row = _pool->Get().Get();
        if (!row) continue;
        // A reused row may sit anywhere under the parent, so its place is set explicitly. The
        // counter moves on for usable rows only, which leaves no gaps.
        row->GetGameObject()->SetSiblingIndex(position++);
        row->SetUI(creature);
        _inspectSubscriptions.push_back(row->OnInspected.AddListener([self](const CreaturePtr& inspected) {
            if (auto* popup = self.Get()) popup->Inspect(inspected);
        }));
        if (auto* button = row->GetGameObject()->GetComponent<Platform::Button>()) {
            // Leaves exactly one click listener on the row, so one tap gives one answer.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self, creature] {
                if (auto* popup = self.Get()) popup->Pick(creature);
            });
        }
    }
}

void CreatureSelectPopup::Pick(const CreaturePtr& creature) {
    // The receiver is told before closing, because Close forgets it. If it has gone meanwhile, the
    // popup just closes.
    if (auto* receiver = RequestCreature()) receiver->OnCreatureFetched(creature);
    Close();
}

void CreatureSelectPopup::Inspect(const CreaturePtr& creature) {
    auto* panel = InformationPanel.Get();
    if (!panel) return;
    panel->SetFromCreature(creature);
    panel->GetGameObject()->SetActive(true);
}

void CreatureSelectPopup::CloseInformationPanel() {
    auto* panel = InformationPanel.Get();
    const auto* scroll = ScrollRect.Get();
    // Hides the panel only while the list is really moving: a speed of 3 hides it, while a drift
    // of 0.05 stays under the 0.1 threshold and leaves it open. Without a scroll view it stays as
    // it is.
    if (panel && scroll && scroll->Velocity().Magnitude() > STILL_VELOCITY) panel->GetGameObject()->SetActive(false);
}

}  // namespace UI
