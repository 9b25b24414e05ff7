/*
 * Drives one crafting tab from picking ingredients to selling or using the result. OnEnable
 * fetches the category's recipe and subscribes to it, OnRecipeUpdated copies the slots into it,
 * and SetUI shows the widgets that fit its state. TryBrew starts the craft, Update follows its
 * progress, and Sell, Use or a confirmed cancel end it through CancelRecipe. CurrentRecipe is the
 * shared state behind all of this, and the methods check its state before they act, since a button
 * may have been drawn earlier.
 */
#include "game/screens/crafting/crafting_part_view.h"

#include <algorithm>
#include <exception>

#include "game/architecture/engine.h"
#include "game/architecture/notification_manager.h"
#include "game/common/debug_log.h"
#include "game/common/helper.h"
#include "game/common/time_manager.h"
#include "game/creatures/creature.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/recipe_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/crafting/required_item_ui.h"
#include "game/screens/screen_text/screen_text.h"
#include "game/ui/confirmation_popup.h"
#include "game/world/station.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "platform/audio/audio_manager.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace UI {

namespace {

using Definitions::StationCategory;
using Inventory::RecipeState;
using World::TrackedGameStat;

// A null reference is skipped, so a panel may leave out widgets it has no use for.
void Show(const Platform::Ref<Platform::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
template <class C>
void Show(const Platform::Ref<C>& component, bool shown) {
    if (auto* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

// Amulet crafts use the TalismanCrafted notification. Other categories give nullopt, and the
// caller then schedules nothing.
std::optional<Architecture::Core::NotificationID> NotificationOf(StationCategory category) {
    using Architecture::Core::NotificationID;
    switch (category) {
        case StationCategory::Potion: return NotificationID::PotionCrafted;
        case StationCategory::Scroll: return NotificationID::ScrollCrafted;
        case StationCategory::Amulet: return NotificationID::TalismanCrafted;
        default: return std::nullopt;
    }
}

// Counted by Sell; a category without a statistic gives nullopt and nothing is sent.
std::optional<TrackedGameStat> SoldStatOf(StationCategory category) {
    switch (category) {
        case StationCategory::Potion: return TrackedGameStat::PotionsSold;
        case StationCategory::Scroll: return TrackedGameStat::ScrollsSold;
        case StationCategory::Amulet: return TrackedGameStat::AmuletsSold;
        default: return std::nullopt;
    }
}

// Counted by Use and not when a brew starts or finishes.
std::optional<TrackedGameStat> CreatedStatOf(StationCategory category) {
    switch (category) {
        case StationCategory::Potion: return TrackedGameStat::PotionsCreated;
        case StationCategory::Scroll: return TrackedGameStat::ScrollsCreated;
        case StationCategory::Amulet: return TrackedGameStat::AmuletsCreated;
        default: return std::nullopt;
    }
}

}  // namespace

Architecture::IArchitecture* CraftingPartView::GetArchitecture() const { return Architecture::Engine::Interface(); }

World::WorldManager* CraftingPartView::Worlds() {
    if (!_worldManager) _worldManager = GetArchitecture()->GetSystem<World::WorldManager>();
    return _worldManager;
}

Inventory::RecipeManager* CraftingPartView::Recipes() {
    if (!_recipeManager) _recipeManager = GetArchitecture()->GetSystem<Inventory::RecipeManager>();
    return _recipeManager;
}

// Matches by the definition's asset name and keeps the first hit, so a station built while the
// panel is open is found on the next call. The pointer is owned by LinkedStation; it is null while
// no such station stands.
World::Station* CraftingPartView::Station() {
    if (!LinkedStation && TargetStation)
        if (auto* world = Worlds())
            for (const auto& owned : world->OwnedStations())
                if (owned->TargetDefinition && owned->TargetDefinition->AssetName == TargetStation->AssetName) {
                    LinkedStation = owned;
                    break;
                }
    return LinkedStation.get();
}

void CraftingPartView::OnEnable() {
    // Dropped at each showing so that a station removed or replaced since the last one is not
    // kept.
    LinkedStation = nullptr;
    if (auto* world = Worlds(); world && TargetStation)
        LinkedStation = world->GetStructureWithDefinition(TargetStation.get());
    CurrentRecipe = Recipes() ? Recipes()->GetRecipe(Category) : nullptr;
    // The old subscription ends before the null test, so a panel left without a recipe no longer
    // listens to a former one.
    _recipeUpdated.Release();
    if (CurrentRecipe) {
        // The listener resolves a Ref when it is called and does nothing if the panel is no longer
        // there.
        Platform::Ref<CraftingPartView> self(this);
        _recipeUpdated = CurrentRecipe->OnUpdated.AddListener([self] {
            if (auto* panel = self.Get()) panel->SetUI();
        });
    }
    // The slots start empty at each showing, matching OnDisable, which drops an unfinished
    // selection.
    for (const auto& slot : RecipeSlots)
        if (auto* s = slot.Get()) s->ClearSilent();
    SetUI();
}

void CraftingPartView::OnDisable() {
    // Released first, so that nothing raised by the clearing below can redraw a panel that is
    // being hidden.
    _recipeUpdated.Release();
    // Only a selection that was never brewed is thrown away. A craft that is collecting, running
    // or completed keeps its items and is picked up again by OnEnable.
    if (CurrentRecipe && CurrentRecipe->RecipeState == RecipeState::Building) {
        CurrentRecipe->ClearRequiredItems();
        for (const auto& slot : RecipeSlots)
            if (auto* s = slot.Get()) s->ClearSilent();
    }
}

void CraftingPartView::OnRecipeUpdated() {
    // A running or finished craft keeps what it was brewed with.
    if (!CurrentRecipe || CurrentRecipe->RecipeState != RecipeState::Building) return;
    // The recipe is rebuilt from the slots each time. Without this clearing, an ingredient taken
    // out of its slot would stay in the recipe.
    CurrentRecipe->ClearRequiredItems();
    // The clamp keeps the reduction between 0 and 100: a statistic of 130 counts as 100, one of 35
    // stays 35.
    if (auto* station = Station()) {
        // Never below zero craft time, whatever the station's strength.
        CurrentRecipe->StationCraftTimeReduction = std::clamp(station->GetGlobalStatistic(), 0.0f, 100.0f);
        if (station->HasCreature()) {
            auto creature = station->GetCreature();
            CurrentRecipe->StationSellPriceIncrease =
                creature ? creature->GetStatistic(Statistics::Statistic::AllSellPricesBoost) : 0.0f;
        }
    }
    // Missing and empty slots are skipped, so the recipe can end up with no items, which disables
    // the brew button in SetUI.
    for (const auto& slot : RecipeSlots) {
        auto* s = slot.Get();
        if (!s || !s->HasItem()) continue;
        auto [item, amount] = s->Item();
        CurrentRecipe->AddRequiredItem(item, amount);
    }
    if (auto* label = TimeLabel.Get()) label->SetText(CraftTimeText());
    SetUI();
}

std::string CraftingPartView::CraftTimeText() const {
    return Screens::ScreenText::ClockOfSeconds(CurrentRecipe ? CurrentRecipe->CraftTimeInSeconds() : 0);
}

// Hides everything that depends on the state and then shows what the current state needs, so no
// button of an earlier state can remain. Without a recipe it stops there and all of it stays
// hidden.
void CraftingPartView::SetUI() {
    if (auto* rect = GetGameObject()->GetComponent<Platform::RectTransform>())
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    Show(BrewButton, false);
    Show(SellButton, false);
    Show(UseButton, false);
    Show(CancelButton, false);
    Show(InProgressParent, false);
    Show(BrewParent, false);
    if (!CurrentRecipe) return;
    // Remembered for Update, which redraws when the recipe's state no longer matches.
    _drawnState = CurrentRecipe->RecipeState;
    switch (CurrentRecipe->RecipeState) {
        case RecipeState::Building:
            Show(BrewParent, true);
            Show(BrewButton, true);
            break;
        // Both states offer the same widgets; they differ only in the status and time texts that
        // Update writes.
        case RecipeState::CollectingResources:
        case RecipeState::InProgress:
            Show(InProgressParent, true);
            Show(CancelButton, true);
            break;
        case RecipeState::Completed:
            Show(InProgressParent, true);
            Show(SellButton, true);
            Show(UseButton, true);
            break;
    }
    RedrawNeededItems();
    // An empty recipe cannot be brewed; TryBrew checks the same condition again.
    if (auto* brew = BrewButton.Get()) brew->SetInteractable(!CurrentRecipe->RequiredItems.empty());
    if (auto* outcome = OutcomeParent.Get()) outcome->SetActive(!CurrentRecipe->RequiredItems.empty());
    if (auto* price = SellPriceLabel.Get()) price->Set(Inventory::ResourceType::Currency, CurrentRecipe->SellPrice);
    if (auto* duration = DurationLabel.Get())
        duration->SetText(Screens::ScreenText::ClockOfMinutes(CurrentRecipe->DurationInMinutes));
    RedrawBonuses();
    SetCraftableDisplayLabel();
}

// Deletes the old rows and builds new ones. It uses CurrentRecipe without a test, so call it only
// after the null check in SetUI.
void CraftingPartView::RedrawNeededItems() {
    auto* parent = NeededItemsParent.Get();
    if (!parent) return;
    // Runs before the template check, so old rows disappear even when there is no template to make
    // new ones.
    for (auto* row : parent->Children()) Platform::Destroy(row);
    if (!NeededItemsPrefab) return;
    // One row per ingredient: its row already counts how many of it the craft needs.
    for (const auto& [item, needed] : CurrentRecipe->RequiredItems) {
        if (needed <= 0) continue;
        auto* row = NeededItemsPrefab(parent);
        if (auto* ui = row ? row->GetComponent<RequiredItemUI>() : nullptr)
            ui->SetUI(item, CurrentRecipe->CollectedCount(item.get()), needed);
    }
}

// Like RedrawNeededItems, it counts on SetUI having checked CurrentRecipe.
void CraftingPartView::RedrawBonuses() {
    // Blanked first, so that labels beyond the current number of bonuses do not keep old text.
    for (const auto& label : BonusLabels)
        if (auto* l = label.Get()) l->SetText("");
    const auto& bonuses = CurrentRecipe->Bonuses;
    // Bonuses and labels are paired by index and the shorter list ends the loop. With 3 bonuses
    // and 2 labels the third is not shown; with 1 bonus and 3 labels the last two stay blank.
    for (std::size_t i = 0; i < bonuses.size() && i < BonusLabels.size(); ++i) {
        auto* label = BonusLabels[i].Get();
        if (!label) continue;
        label->SetText(bonuses[i] ? bonuses[i]->GetDisplayString() : "");
        label->GetGameObject()->SetActive(true);
    }
}

// Joins the crafting names of the ingredients, each followed by a space. Two items that both give
// "Fire" add it once, so the label reads "Fire ". It tests the recipe itself, as it is public and
// can be called apart from SetUI.
void CraftingPartView::SetCraftableDisplayLabel() {
    auto* label = CraftableDisplayNameLabel.Get();
    if (!label || !CurrentRecipe) return;
    std::string text;
    for (const auto& [item, count] : CurrentRecipe->RequiredItems) {
        if (!item || item->CraftingDisplayName.empty()) continue;
        if (text.find(item->CraftingDisplayName) != std::string::npos) continue;
        text += item->CraftingDisplayName + " ";
    }
    label->SetText(text);
}

// Compares states and redraws only on a change, so the full rebuild of rows and labels does not
// run each time. The texts below are written on every call because the remaining time moves on.
void CraftingPartView::Update() {
    if (!CurrentRecipe) return;
    // A craft that finished while shown gets its sell and use buttons at once.
    if (_drawnState != CurrentRecipe->RecipeState) SetUI();
    auto* time = TimeLabel.Get();
    auto* status = StatusLabel.Get();
    switch (CurrentRecipe->RecipeState) {
        case RecipeState::Building:
            // No craft time for a craft with nothing in it yet.
            if (time) time->SetText(CurrentRecipe->RequiredItems.empty() ? std::string() : CraftTimeText());
            break;
        case RecipeState::CollectingResources:
            if (status) status->SetText(AWAITING_TEXT);
            // The clock shows the full craft time while resources are awaited and counts down only
            // once the craft is in progress.
            if (time) time->SetText(CraftTimeText());
            break;
        case RecipeState::InProgress:
            if (status) status->SetText(IN_PROGRESS_TEXT);
            if (time) time->SetText(Screens::ScreenText::Clock(CurrentRecipe->GetTimeUntilCompletion()));
            break;
        case RecipeState::Completed:
            if (status) status->SetText(COMPLETED_TEXT);
            if (time) time->SetText("");
            break;
    }
}

void CraftingPartView::ConfirmBrew() { TryBrew(); }

// The creature check comes first because it is the one refusal explained to the player; the others
// return false without a message.
bool CraftingPartView::TryBrew() {
    auto* station = Station();
    if (!station || !station->HasCreature()) {
        // The null requester means there is nothing to call back, as the popup only informs.
        ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(ScreenManager::ViewData(
            ConfirmationWindowData{WARNING_HEADER, NO_CREATURE_MESSAGE, nullptr, "Ok", "", nullptr}));
        return false;
    }
    // Checked again now: the button may have been drawn for another state.
    if (!CurrentRecipe || CurrentRecipe->RecipeState != RecipeState::Building || CurrentRecipe->RequiredItems.empty())
        return false;
    Recipes()->BeginRecipe(Category);
    // Comes after BeginRecipe because it reads the recipe's CompletionTime.
    ScheduleCompletionNotification();
    SetUI();
    return true;
}

void CraftingPartView::ScheduleCompletionNotification() {
    const auto id = NotificationOf(Category);
    if (!id) return;
    // The craft has already begun here. An exception let through would skip the redraw and
    // TryBrew's result, so a failed notification is only logged.
    try {
        Architecture::Core::NotificationManager::instance()->ScheduleNotification(*id, CurrentRecipe->CompletionTime);
    } catch (const std::exception&) {
        Architecture::Extensions::DebugLog::LogError("Error Sending Notifications");
    }
}

// Only opens the question. Passing this as the requester leads "Yes" to OnConfirmation, and the
// craft goes on until then.
void CraftingPartView::CancelBrew() {
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
        ScreenManager::ViewData(ConfirmationWindowData{WARNING_HEADER, CANCEL_MESSAGE, nullptr, "Yes", "No", this}));
}

// Reached from the popup of CancelBrew; the recipe is cancelled before the slots are emptied and
// the panel redrawn.
void CraftingPartView::OnConfirmation() {
    if (auto* recipes = Recipes()) recipes->CancelRecipe(Category);
    StartAfresh();
}

void CraftingPartView::StartAfresh() {
    // A craft that is over leaves nothing in the slots: the next one starts empty.
    for (const auto& slot : RecipeSlots)
        if (auto* s = slot.Get()) s->Clear();
    SetUI();
}

// Nothing was changed when the popup opened, so declining leaves the craft as it is.
void CraftingPartView::OnCancellation() {}

void CraftingPartView::Sell() {
    // Only a finished craft is worth anything, however the buttons were drawn.
    if (!CurrentRecipe || CurrentRecipe->RecipeState != RecipeState::Completed) return;
    // Read before CancelRecipe ends the craft, and used for both payment and effect: a price of
    // 120 adds 120 currency and spawns gold for 120.
    const int price = CurrentRecipe->SellPrice;
    GetArchitecture()->GetSystem<Inventory::InventoryManager>()->AddResource(Inventory::ResourceType::Currency, price,
                                                                             SELL_LOCATION);
    Recipes()->CancelRecipe(Category);
    StartAfresh();
    if (auto stat = SoldStatOf(Category)) Architecture::Core::Helper::SendChallengeStat(*stat);
    Platform::AudioManager::Play("coins");
    Architecture::Core::Helper::SpawnGold(price);
}

// The other way to end a finished craft: the player gets its boosts instead of the price. Any
// other state is refused.
void CraftingPartView::Use() {
    if (!CurrentRecipe || CurrentRecipe->RecipeState != RecipeState::Completed) return;
    auto* workshop = GetArchitecture()->GetSystem<World::Workshop>();
    // The boosts are taken from the recipe before CancelRecipe, while it still describes the
    // finished craft. Local time at the press is passed in, so they are worked out for the moment
    // of use and not of completion.
    for (const auto& boost : CurrentRecipe->GetBoosts(Architecture::Core::TimeManager::LocalTime()))
        if (workshop) workshop->AddBoost(boost);
    if (auto stat = CreatedStatOf(Category)) Architecture::Core::Helper::SendChallengeStat(*stat);
    Recipes()->CancelRecipe(Category);
    StartAfresh();
}

}  // namespace UI
