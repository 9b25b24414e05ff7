/*
 * Declares a creature picker that other screens open with a receiver, and optionally a filter and
 * a station. Those three last from Open to Close and shape each sort in between. The ordering
 * functions are static and take their list by value, so they can be used without a popup and leave
 * the caller's list alone.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/architecture/i_system.h"
#include "game/creatures/creature.h"
#include "game/screen_manager/popup.h"
#include "game/vocabulary/i_can_request_creature.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/object_pool.h"
#include "platform/ui/scroll_rect.h"

namespace World {
class Station;
}

namespace UI {

class FullCreatureSlotUI;
class CreatureStatisticsPartPanel;

// The one picker of the player's creatures: sorted three ways, optionally filtered, with a details
// panel; a tapped row goes back to the asking screen.
class CreatureSelectPopup : public ScreenManager::Popup, public Architecture::ICanGetSystem {
public:
    IDLE_TYPE_NAME("UI.CreatureSelectPopup")
    using RowTemplate = std::function<Platform::GameObject*(Platform::GameObject* parent)>;
    using Filter = CreatureFilter;
    // Both sizes are handed to the row pool when it is built in Awake.
    static constexpr int POOL_CAPACITY = 45;
    static constexpr int POOL_MAX_SIZE = 10000;
    // Scroll speed up to which the list counts as standing still for CloseInformationPanel.
    static constexpr float STILL_VELOCITY = 0.1f;

    // Rows are created under this object, and ClearList finds them again among its children.
    Platform::Ref<Platform::GameObject> Parent;
    // Builds one row under the given parent; an unset template or a null result means no row.
    RowTemplate Prefab;
    Platform::Ref<CreatureStatisticsPartPanel> InformationPanel;
    Platform::Ref<Platform::Label> NoCreaturesLabel;
    Platform::Ref<Platform::ScrollRect> ScrollRect;
    Platform::Ref<Platform::Button> SortBestButton, SortAlphabeticalButton, SortLevelButton;

    Architecture::IArchitecture* GetArchitecture() const override;
    void Open(const ScreenManager::ViewData& data) override;
    void Close() override;

    void SortByBest();
    void SortByName();
    void SortByLevel();
    void Set(const std::vector<std::shared_ptr<Creatures::Creature>>& creatures);
    // Gives the rows in use back to the pool for reuse; it does not destroy them itself.
    void ClearList();
    void Inspect(const std::shared_ptr<Creatures::Creature>& creature);
    void CloseInformationPanel();

    // The orders, as the list shows them.
    static std::vector<std::shared_ptr<Creatures::Creature>> OrderByBest(
        std::vector<std::shared_ptr<Creatures::Creature>> list, const World::Station* station);
    // Descending, Z to A, ignoring case unless names differ in nothing else.
    static std::vector<std::shared_ptr<Creatures::Creature>> OrderByName(
        std::vector<std::shared_ptr<Creatures::Creature>> list);
    static std::vector<std::shared_ptr<Creatures::Creature>> OrderByLevel(
        std::vector<std::shared_ptr<Creatures::Creature>> list);

    // Rows now in use, in the order they were taken. The pointers are not owned and should not be
    // kept across a sort, which hands the rows out anew.
    const std::vector<FullCreatureSlotUI*>& Tracked() const { return _tracked; }

protected:
    void Awake() override;

private:
    std::vector<std::shared_ptr<Creatures::Creature>> SourceList() const;
    void MarkSortButton(const Platform::Ref<Platform::Button>& shown);
    void Pick(const std::shared_ptr<Creatures::Creature>& creature);

    // Returns null once the receiver is known to be gone; use this rather than the raw field.
    ICanRequestCreature* RequestCreature() const;

    ICanRequestCreature* _requestCreature = nullptr;
    // Empty when the receiver is not a platform object, in which case its lifetime cannot be
    // checked.
    std::shared_ptr<Platform::LifeToken> _requestCreatureLife;
    // Null for a request without a station, which makes OrderByBest rank by level and traits.
    // Close lets go of it.
    std::shared_ptr<World::Station> _requestingStation;
    std::vector<FullCreatureSlotUI*> _tracked;
    // Declared after the list its callbacks use, so it goes first.
    std::unique_ptr<Platform::ObjectPool<Platform::Ref<FullCreatureSlotUI>>> _pool;
    // An empty function means no filtering.
    Filter _func;
    // Inspect subscriptions of the rows on show, dropped by ClearList before those rows are
    // reused.
    std::vector<Architecture::Signals::Subscription> _inspectSubscriptions;
};

}  // namespace UI
