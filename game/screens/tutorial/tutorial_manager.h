#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/screens/tutorial/tutorial_step.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"

namespace UI {

// Leads a new player through the first minutes as a fixed chain of steps. Saving is held off while
// it runs; its end marks the workshop's tutorial complete, which starts production. When anything in
// a step fails, the player is given a start-up purse and the tutorial ends, so nobody is stuck.
class TutorialManager : public Platform::Component {
public:
    static constexpr std::string_view TypeFullName = "UI.TutorialManager";
    static constexpr const char* TRAY_ITEM = "Water";
    static constexpr int TRAY_ITEM_PRICE = 5;
    static constexpr const char* CAULDRON_STATION = "CauldronStation";
    static constexpr int BAIL_OUT_GOLD = 500;
    static constexpr int BAIL_OUT_SEEDS = 10;
    static constexpr const char* END_MESSAGE =
        "That is it from me! There is a fresh batch of ingredients waiting, and a very promising new brewkin to "
        "impress!\n Oh, I almost forgot! Every view has a little help button you can tap to learn more about what "
        "you can do there-very handy when something new unlocks!\n\n Have fun and enjoy building your magical "
        "workshop!";
    static constexpr const char* END_CONFIRM = "Ok!";

    Platform::Ref<Platform::GameObject> Parent;
    // Set in the scene: a sheet over the whole interface, beneath the highlights, that takes every
    // tap while a step points at its control, so that only that control can be pressed.
    Platform::Ref<Platform::GameObject> InputBlocker;
    std::vector<TutorialStep> Steps;
    bool IsInTutorial = true;

    void CompleteCurrentStep();
    void FinishTutorial();

    // Step actions; each fails loudly when what it needs is missing.
    void AddItemToTray();
    void CollectFirstItem();
    void EnterCauldronBuildMode();
    void LevelUp();
    void OpenEndTutorialPopup();

    int CurrentStepIndex() const { return _currentStepIndex; }
    std::string TypeName() const override { return "TutorialManager"; }

protected:
    void Start() override;
    void Update() override;

private:
    void StartStep(int index);
    // A pointer of the step lost its target while waiting for it: the step can never be finished.
    void FailStep(int index, const std::string& why);
    void BailOut(const std::exception& failure);

    TutorialStep* _currentTutorialStep = nullptr;
    int _currentStepIndex = 0;
    // Saving that was already off (a save that could not be read) stays off after the tutorial.
    bool _savingWasBlocked = false;
    bool _finished = false;
    std::optional<std::string> _pendingFailure;
};

}  // namespace UI
