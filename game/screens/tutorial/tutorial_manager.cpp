/*
 * Runs the tutorial as a chain driven by presses on the highlights. Each started step gets two
 * callbacks: a press finishes it and starts the next, while a lost target is noted and handled in
 * the next update. Exceptions thrown as a step starts or finishes lead to the bail-out. The last
 * step and the bail-out both end in FinishTutorial, and _finished, which these paths share, turns
 * later calls into no-ops.
 */
#include "game/screens/tutorial/tutorial_manager.h"

#include <stdexcept>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/game_analytics/game_events.h"
#include "game/architecture/game_analytics/tutorial_finished.h"
#include "game/architecture/game_analytics/tutorial_step_completed.h"
#include "game/architecture/save_system.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/debug_log.h"
#include "game/creatures/xp.h"
#include "game/definitions/item_definition.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/vocabulary/confirmation_window_data.h"
#include "game/vocabulary/view_data.h"
#include "game/world/build_controller.h"
#include "game/world/workshop.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"

namespace UI {

namespace {

using Architecture::Extensions::DebugLog;

// Turns a missing engine or system into an exception that names it, so callers can use the
// reference without a null check.
template <class T>
T& RequiredSystem(const char* what) {
    auto* architecture = Architecture::Engine::Interface();
    auto* system = architecture ? architecture->GetSystem<T>() : nullptr;
    if (!system) throw std::runtime_error(std::string("The tutorial needs the ") + what);
    return *system;
}

World::Workshop& TheWorkshop() { return RequiredSystem<World::Workshop>("workshop"); }
Architecture::Core::SaveSystem& Saves() { return RequiredSystem<Architecture::Core::SaveSystem>("save system"); }

}  // namespace

void TutorialManager::Start() {
    if (TheWorkshop().HasCompletedTutorial) {
        Platform::Destroy(GetGameObject());
        return;
    }
    // Read before BlockSaving: afterwards the state could no longer tell FinishTutorial whether
    // saving had been off already.
    _savingWasBlocked = Saves().State() == Architecture::Core::SaveSystem::SaveState::Blocked;
    Saves().BlockSaving();
    try {
        if (Steps.empty()) throw std::runtime_error("The tutorial has no steps");
        StartStep(0);
    } catch (const std::exception& failure) {
        BailOut(failure);
    }
}

void TutorialManager::StartStep(int index) {
    _currentStepIndex = index;
    // This points into Steps, so the vector must not be resized while the tutorial runs.
    _currentTutorialStep = &Steps[static_cast<std::size_t>(index)];
    // The sheet is up only for a step with a highlight; under a step without one it would swallow
    // taps with nothing left to press.
    if (auto* blocker = InputBlocker.Get()) blocker->SetActive(_currentTutorialStep->TutorialButtonPrefab != nullptr);
    // The callbacks hold a Ref instead of a bare this, so one that fires after the manager is
    // destroyed does nothing. The index is captured by value, so a late failure still carries the
    // number of the step it came from.
    Platform::Ref<TutorialManager> self(this);
    _currentTutorialStep->Start(
        Parent.Get(),
        [self] {
            if (self) self->CompleteCurrentStep();
        },
        [self, index](const std::string& why) {
            if (self) self->FailStep(index, why);
        });
}

void TutorialManager::FailStep(int index, const std::string& why) {
    // Only the step on show can fail; a pointer of a finished step going away is no fault.
    if (_finished || !_currentTutorialStep || index != _currentStepIndex) return;
    // Told from inside the pointer's own routine or frame callback: the bail-out, which takes the
    // pointer down with the tutorial, waits for the next update.
    if (!_pendingFailure) _pendingFailure = why;
}

// Runs outside the pointers' own callbacks, so the bail-out can destroy them here. FailStep keeps
// the first reason it is given and drops later ones until this takes it.
void TutorialManager::Update() {
    if (!_pendingFailure || _finished) return;
    const std::string why = *_pendingFailure;
    _pendingFailure.reset();
    BailOut(std::runtime_error(why));
}

void TutorialManager::CompleteCurrentStep() {
    if (_finished) return;
    if (!_currentTutorialStep) {
        FinishTutorial();
        return;
    }
    // Finish runs the step's own actions, so a failure in one of them is caught here as well as a
    // failure to start the next step.
    try {
        Architecture::GameAnalytics::TutorialStepCompleted completed;
        completed.SetTutorialStep(_currentStepIndex);
        Architecture::GameAnalytics::Record(completed);
        _currentTutorialStep->Finish();
        const int next = _currentStepIndex + 1;
        // With three steps, finishing index 1 gives 2, which is started; finishing index 2 gives
        // 3, which is past the last index, so the tutorial ends with the current index at 3.
        if (next > static_cast<int>(Steps.size()) - 1) {
            _currentStepIndex = next;
            FinishTutorial();
            // A bail-out also goes through FinishTutorial but does not record this event, so the
            // event stands for a chain played to its end.
            Architecture::GameAnalytics::Record(Architecture::GameAnalytics::TutorialFinished());
            return;
        }
        StartStep(next);
        DebugLog::Log<TutorialManager>("Entering tutorial step " + _currentTutorialStep->Helper);
    } catch (const std::exception& failure) {
        BailOut(failure);
    }
}

// May run with no current step, as when Steps is empty. The step's objects are read before
// FinishTutorial clears the pointer to it.
void TutorialManager::BailOut(const std::exception& failure) {
    DebugLog::LogWarning<TutorialManager>("Error during tutorial, bailing out gracefully!");
    DebugLog::LogError<TutorialManager>(failure.what());
    // Whatever the broken step had put up goes with it.
    if (_currentTutorialStep) {
        if (auto* button = _currentTutorialStep->ButtonObject()) Platform::Destroy(button);
        if (auto* arrow = _currentTutorialStep->ArrowObject()) Platform::Destroy(arrow);
    }
    // A build form the broken step had opened would leave the player without a way back.
    if (auto* build = Platform::Runtime::Current().Scenes().FindObjectOfType<World::BuildController>();
        build && build->IsPlacing()) {
        build->CancelBuild();
        if (build->TutorialCanvas) build->TutorialCanvas->SetActive(false);
    }
    // A missing wallet is only logged: the exception must not leave this block, or FinishTutorial
    // below would be skipped and saving would stay blocked.
    try {
        auto& wallet = RequiredSystem<Inventory::InventoryManager>("wallet");
        wallet.AddResource(Inventory::ResourceType::Currency, BAIL_OUT_GOLD, "Tutorial");
        wallet.AddResource(Inventory::ResourceType::UnlockCurrency, BAIL_OUT_SEEDS, "Tutorial");
    } catch (const std::exception& e) {
        DebugLog::LogError<TutorialManager>(e.what());
    }
    FinishTutorial();
}

// _finished is set first, so a call that comes back in while this one runs returns at once. The
// workshop is marked complete before the save, so that the save can include it.
void TutorialManager::FinishTutorial() {
    if (_finished) return;
    _finished = true;
    _currentTutorialStep = nullptr;
    TheWorkshop().HasCompletedTutorial = true;
    if (!_savingWasBlocked) {
        Saves().UnblockSaving();
        Saves().Save();
    }
    Platform::Destroy(GetGameObject());
}

// The item goes out as a signal with a fixed price, so nothing here needs a reference to the tray.
void TutorialManager::AddItemToTray() {
    auto item =
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::ItemDefinition>(TRAY_ITEM);
    if (!item) throw std::runtime_error(std::string("The tutorial item is missing: ") + TRAY_ITEM);
    Architecture::Signals::SignalRegistry::Get<Architecture::Signals::AddItemToTray>().Dispatch(item, TRAY_ITEM_PRICE);
}

void TutorialManager::CollectFirstItem() {
    Architecture::Signals::SignalRegistry::Get<Architecture::Signals::TutorialCollectFirstItemInTray>().Dispatch();
}

// The controller and the station are both checked before build mode is entered, so a missing one
// throws without leaving a build form open.
void TutorialManager::EnterCauldronBuildMode() {
    auto* build = Platform::Runtime::Current().Scenes().FindObjectOfType<World::BuildController>();
    if (!build) throw std::runtime_error("The tutorial needs the build controller");
    auto station =
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            CAULDRON_STATION);
    if (!station) throw std::runtime_error(std::string("The tutorial station is missing: ") + CAULDRON_STATION);
    build->EnterBuildMode(station, World::GridCell{0, -2, 0});
}

// Adds one point more than the counter reports as needed: if GetXpToNextLevel returns 40, 41 are
// added.
void TutorialManager::LevelUp() {
    auto& workshop = TheWorkshop();
    if (!workshop.Xp) throw std::runtime_error("The workshop has no level counter");
    workshop.Xp->AddXp(workshop.Xp->GetXpToNextLevel() + 1);
}

void TutorialManager::OpenEndTutorialPopup() {
    ConfirmationWindowData data;
    data.Message = END_MESSAGE;
    data.ConfirmationText = END_CONFIRM;
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(ScreenManager::ViewData(data));
}

}  // namespace UI
