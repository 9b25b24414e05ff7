#include "game/scenes/tutorial_builder.h"

#include <stdexcept>
#include <string>

#include "game/scenes/kit/widget_kit.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/creature_unlock_popup.h"
#include "game/screens/progress/workshop_reward_popup.h"
#include "game/screens/tutorial/tutorial_arrow.h"
#include "game/screens/tutorial/tutorial_button.h"
#include "game/screens/tutorial/tutorial_item_slot_button.h"
#include "game/screens/tutorial/tutorial_manager.h"
#include "game/screens/tutorial/tutorial_structure_slot_button.h"
#include "game/screens/tutorial/tutorial_workshop_reward_button.h"
#include "game/world/build_controller.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Scenes {

namespace {

using Platform::GameObject;

// The highlight frames its target from outside: a line with a soft glow beyond it. Over the
// target it is clear, so the target's label keeps its own colours.
constexpr Platform::Color FRAME_COLOUR{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Platform::Color GLOW_COLOUR{1.0f, 0.85f, 0.2f, 0.35f};
constexpr Platform::Color CLEAR{1, 1, 1, 0};
constexpr float FRAME_GAP = 2;
constexpr float FRAME_WIDTH = 8;
constexpr float GLOW_WIDTH = 14;
constexpr const char* POINTER_SPRITE = "Tutorial_Pointer";
// On a 1080-wide canvas this leaves 150 units on either side of a centred panel.
constexpr float SPEECH_WIDTH = 780;
// Speech sits between the HUD's top rows and the floor, or under a popup that fills the screen.
constexpr Platform::Vector2 SPEECH_ABOVE_FLOOR{0.5f, 0.72f};
// On a 1920-high canvas this is about 106 units from the bottom, so a 200-high panel centred there
// spans roughly 6 to 206. A panel with a button is 360 high and would run off the edge, so speech
// placed here has no button.
constexpr Platform::Vector2 SPEECH_UNDER_POPUP{0.5f, 0.055f};

// Depth-first search in child order: a child's whole subtree is searched before its next sibling,
// and the first match wins. The root's own name is not compared. A null root gives null, so the
// result of a failed Find can be passed straight in.
GameObject* FindByName(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (auto* child : root->Children()) {
        if (child->Name == name) return child;
        if (auto* found = FindByName(child, name)) return found;
    }
    return nullptr;
}

// Targets by their path under the canvas, so a same-named control elsewhere is never taken.
Platform::Ref<Platform::RectTransform> RectOf(GameObject& canvas, const std::string& path) {
    // A path that leads nowhere gives an empty reference and no error here; for a control bound
    // with PressOnFinish the failure shows only when that step finishes.
    auto* object = canvas.Find(path);
    return Platform::Ref<Platform::RectTransform>(object ? object->GetComponent<Platform::RectTransform>() : nullptr);
}

// A band of `width` around the parent's rectangle, `gap` outside its edges, in four bars that
// take no taps.
void Band(GameObject* parent, const std::string& name, float gap, float width, Platform::Color colour) {
    const float out = gap + width;
    struct Bar {
        const char* Edge;
        Platform::Vector2 AnchorMin, AnchorMax, OffsetMin, OffsetMax;
    };
    const Bar bars[] = {
        {"Bottom", {0, 0}, {1, 0}, {-out, -out}, {out, -gap}},
        {"Top", {0, 1}, {1, 1}, {-out, gap}, {out, out}},
        {"Left", {0, 0}, {0, 1}, {-out, -gap}, {-gap, gap}},
        {"Right", {1, 0}, {1, 1}, {gap, -gap}, {out, gap}},
    };
    for (const auto& bar : bars) {
        auto* object = Kit::Stretched(name + bar.Edge, parent);
        auto* rect = object->GetComponent<Platform::RectTransform>();
        rect->SetAnchors(bar.AnchorMin, bar.AnchorMax);
        rect->SetOffsetMin(bar.OffsetMin);
        rect->SetOffsetMax(bar.OffsetMax);
        auto* image = object->AddComponent<Platform::Image>();
        image->Color = colour;
        image->RaycastTarget = false;
    }
}

template <class Highlight = UI::TutorialButton>
UI::TutorialTemplate HighlightTemplate(std::string definitionName = {}) {
    return [definitionName](GameObject* parent) {
        auto* object = Kit::Placed(TutorialBuilder::HIGHLIGHT, parent, {0.5f, 0.5f}, {200, 200});
        // Clear, but it still takes the taps meant for the target.
        object->AddComponent<Platform::Image>()->Color = CLEAR;
        Band(object, "Glow", FRAME_GAP + FRAME_WIDTH, GLOW_WIDTH, GLOW_COLOUR);
        Band(object, "Frame", FRAME_GAP, FRAME_WIDTH, FRAME_COLOUR);
        object->AddComponent<Platform::Button>();
        auto* highlight = object->AddComponent<Highlight>();
        if constexpr (std::is_same_v<Highlight, UI::TutorialStructureSlotButton>)
            highlight->DefinitionName = definitionName;
        return object;
    };
}

// Where the finger of the pointing hand ends, in the hand's own rectangle.
constexpr Platform::Vector2 FINGERTIP{0.94f, 0.56f};

// A pointing hand whose finger runs along its own x axis, so turning it aims the finger. It is
// placed and turned by its fingertip: at the end of its swing the finger touches the target while
// the hand stays beside it, clear of the target's label.
UI::TutorialTemplate ArrowTemplate() {
    return [](GameObject* parent) {
        auto* object = Kit::Placed(TutorialBuilder::ARROW, parent, {0.5f, 0.5f}, {150, 150});
        object->GetComponent<Platform::RectTransform>()->SetPivot(FINGERTIP);
        auto* hand = object->AddComponent<Platform::Image>();
        hand->SetSprite(POINTER_SPRITE);
        hand->RaycastTarget = false;
        object->AddComponent<UI::TutorialArrow>()->WiggleSpeed = 4.0f;
        return object;
    };
}

// A speech panel with the step's text and, optionally, a button to press on. Narrow enough to keep
// clear of the HUD's side buttons.
GameObject* SpeechPanel(GameObject* parent, const std::string& name, const std::string& text, Platform::Vector2 anchor,
                        const std::string& buttonText = {}) {
    auto* panel = Kit::Placed(name, parent, anchor, {SPEECH_WIDTH, buttonText.empty() ? 200.0f : 360.0f});
    panel->AddComponent<Platform::Image>()->Color = Kit::PANEL;
    auto* label = Kit::Text("Text", panel, {0.5f, buttonText.empty() ? 0.5f : 0.68f}, {SPEECH_WIDTH - 60, 180}, {0, 0},
                            text, Kit::BODY_TEXT);
    label->RaycastTarget = false;
    if (!buttonText.empty()) Kit::Button("NextButton", panel, {0.5f, 0.2f}, {320, 100}, {0, 0}, buttonText);
    panel->SetActive(false);
    return panel;
}

// Like RectOf, but the path starts at the panel, and a null panel also gives an empty reference.
Platform::Ref<Platform::RectTransform> RectOfChild(GameObject* panel, const std::string& path) {
    auto* object = panel ? panel->Find(path) : nullptr;
    return Platform::Ref<Platform::RectTransform>(object ? object->GetComponent<Platform::RectTransform>() : nullptr);
}

// The listener keeps copies of the manager reference and the action, so it does not depend on the
// step's address. If the manager is gone when the step finishes, it throws before the action runs.
template <class Action>
void Bind(UI::TutorialStep& step, Platform::Ref<UI::TutorialManager> manager, Action action) {
    step.FinishEvent.AddPersistentListener([manager, action] {
        if (!manager) throw std::runtime_error("The tutorial is gone");
        action(*manager);
    });
}

// Looked up afresh on each call and never null: callers use the reference without a check, and a
// scene without a controller ends in an exception.
World::BuildController& FloorBuilder() {
    auto* build = Platform::Runtime::Current().Scenes().FindObjectOfType<World::BuildController>();
    if (!build) throw std::runtime_error("The tutorial needs the build controller");
    return *build;
}

// Every reward of the track's first row that can be collected now, as if each were tapped.
void CollectFirstTrackRow() {
    auto* popup = ScreenManager::ViewManager::AccessPopup<UI::WorkshopRewardPopup>();
    if (!popup || !popup->GetFirstRewardRect()) throw std::runtime_error("The reward track shows no row");
    popup->CollectFirstRewardInFull();
}

// The next step waits for the reveal's button: without a reveal it would wait for ever.
void RequireNewcomerReveal() {
    // A popup that does not exist and one that exists but is closed count the same.
    auto* reveal = ScreenManager::ViewManager::AccessPopup<UI::CreatureUnlockPopup>();
    if (!reveal || !reveal->IsOpen()) throw std::runtime_error("The new station brought no critter to reveal");
}

// The step's highlight stands over a real control: finishing the step presses that control.
void PressOnFinish(UI::TutorialStep& step, Platform::Ref<UI::TutorialManager> manager,
                   Platform::Ref<Platform::RectTransform> control) {
    // The helper text is copied now, so step.Helper has to be set before this call or the error
    // message would name no step. The control is checked only when the step finishes, which covers
    // one never found as well as one destroyed since.
    Bind(step, manager, [control, helper = step.Helper](UI::TutorialManager&) {
        auto* button = control ? control->GetGameObject()->GetComponent<Platform::Button>() : nullptr;
        if (!button || !button->Click()) throw std::runtime_error("The control of \"" + helper + "\" did not answer");
    });
}

// The highlight over a control and the arrow pointing at it from the offset.
void PointAt(UI::TutorialStep& step, const Platform::Ref<Platform::RectTransform>& target,
             Platform::Vector2 arrowOffset) {
    step.TutorialButtonPrefab = HighlightTemplate();
    step.ButtonTargetTransform = target;
    step.TutorialArrowPrefab = ArrowTemplate();
    step.ArrowTargetTransform = target;
    step.ArrowOffset = arrowOffset;
}

// A highlight that finds its own target, with the arrow pointing at the highlight once it is there.
template <class Highlight>
void PointAtFound(UI::TutorialStep& step, Platform::Vector2 arrowOffset, std::string definitionName = {}) {
    step.TutorialButtonPrefab = HighlightTemplate<Highlight>(std::move(definitionName));
    step.TutorialArrowPrefab = ArrowTemplate();
    step.ArrowOffset = arrowOffset;
}

// A station that brings a creature shows its reveal: the step puts the newcomer to work there.
void StaffFromReveal(UI::TutorialStep& step, Platform::Ref<UI::TutorialManager> manager, const std::string& helper,
                     GameObject* speech, Platform::Ref<Platform::RectTransform> equip) {
    step.Helper = helper;
    step.ToggleObjects = {speech};
    PointAt(step, equip, {0, 190});
    PressOnFinish(step, manager, equip);
}

}  // namespace

GameObject* TutorialBuilder::Build(GameObject& canvas) {
    auto* root = Kit::Stretched(ROOT, &canvas);
    auto* manager = root->AddComponent<UI::TutorialManager>();
    manager->Parent = root;
    auto* blocker = Kit::Stretched("InputBlocker", root);
    blocker->AddComponent<Platform::Image>()->Color = {0, 0, 0, 0};
    blocker->SetActive(false);
    manager->InputBlocker = blocker;
    Platform::Ref<UI::TutorialManager> self(manager);
    if (auto* build = Platform::Runtime::Current().Scenes().FindObjectOfType<World::BuildController>())
        build->TutorialManager = root;

    auto* welcome =
        SpeechPanel(root, "WelcomeSpeech", "Welcome to your workshop! Let us set up your very first station.",
                    SPEECH_ABOVE_FLOOR, "Let's go!");
    auto* place =
        SpeechPanel(root, "PlaceSpeech", "The Ether Still condenses ether. Place it right here.", SPEECH_ABOVE_FLOOR);
    auto* sell =
        SpeechPanel(root, "SellSpeech", "Your first goods wait on the tray. Tap them to sell!", SPEECH_ABOVE_FLOOR);
    auto* menu = SpeechPanel(root, "BuildMenuSpeech", "With gold in hand, open the build menu.", SPEECH_ABOVE_FLOOR);
    auto* cauldron = SpeechPanel(root, "CauldronSpeech", "The cauldron brews potions. Pick it!", SPEECH_UNDER_POPUP);
    auto* confirm = SpeechPanel(root, "ConfirmSpeech", "Build it on this spot.", SPEECH_ABOVE_FLOOR);
    auto* level = SpeechPanel(root, "LevelSpeech", "Everything you make brings experience. Here is a head start!",
                              SPEECH_ABOVE_FLOOR, "Level up!");

    auto* staff =
        SpeechPanel(root, "StaffSpeech", "A critter came with the still! Put it to work there.", SPEECH_UNDER_POPUP);
    auto* brewer = SpeechPanel(root, "BrewerSpeech", "The cauldron brought a brewer along. Put it to work too!",
                               SPEECH_UNDER_POPUP);
    auto* track =
        SpeechPanel(root, "TrackSpeech", "A new level! Tap your level to see what it brings.", SPEECH_ABOVE_FLOOR);
    auto* reward = SpeechPanel(root, "RewardSpeech", "Every level has rewards waiting. Collect the first ones!",
                               SPEECH_UNDER_POPUP);

    auto& steps = manager->Steps;
    steps.resize(11);

    steps[0].Helper = "Welcome";
    steps[0].ToggleObjects = {welcome};
    PointAt(steps[0], RectOfChild(welcome, "NextButton"), {0, -170});
    Bind(steps[0], self, [](UI::TutorialManager&) { FloorBuilder().EnterTutorialBuildMode(); });

    steps[1].Helper = "Place the first station";
    steps[1].ToggleObjects = {place};
    PointAt(steps[1], RectOf(canvas, "TutorialBuildControls/PlaceButton"), {0, 180});
    Bind(steps[1], self, [](UI::TutorialManager& tutorial) {
        FloorBuilder().ExitTutorialBuildMode();
        RequireNewcomerReveal();
        tutorial.AddItemToTray();
    });

    auto* reveal = canvas.Find("CreatureUnlockPopup");
    auto* equip = FindByName(reveal, "EquipButton");
    Platform::Ref<Platform::RectTransform> equipRect(equip ? equip->GetComponent<Platform::RectTransform>() : nullptr);
    StaffFromReveal(steps[2], self, "Staff the first station", staff, equipRect);

    steps[3].Helper = "Sell from the tray";
    steps[3].ToggleObjects = {sell};
    PointAtFound<UI::TutorialItemSlotButton>(steps[3], {0, 200});
    Bind(steps[3], self, [](UI::TutorialManager& tutorial) { tutorial.CollectFirstItem(); });

    auto buildButton = RectOf(canvas, "HUD/SafeArea/ButtonBar/BuildButton");
    steps[4].Helper = "Open the build menu";
    steps[4].ToggleObjects = {menu};
    PointAt(steps[4], buildButton, {0, 200});
    PressOnFinish(steps[4], self, buildButton);

    steps[5].Helper = "Choose the cauldron";
    steps[5].ToggleObjects = {cauldron};
    PointAtFound<UI::TutorialStructureSlotButton>(steps[5], {0, 220}, UI::TutorialManager::CAULDRON_STATION);
    Bind(steps[5], self, [](UI::TutorialManager& tutorial) { tutorial.EnterCauldronBuildMode(); });

    auto confirmButton = RectOf(canvas, "BuildControls/ConfirmBuildButton");
    steps[6].Helper = "Build the cauldron";
    steps[6].ToggleObjects = {confirm};
    PointAt(steps[6], confirmButton, {0, 180});
    Bind(steps[6], self, [](UI::TutorialManager&) {
        auto& build = FloorBuilder();
        build.ConfirmBuild();
        if (build.IsActive) throw std::runtime_error("The cauldron could not be built");
        RequireNewcomerReveal();
    });

    StaffFromReveal(steps[7], self, "Staff the cauldron", brewer, equipRect);

    steps[8].Helper = "Gain a level";
    steps[8].ToggleObjects = {level};
    PointAt(steps[8], RectOfChild(level, "NextButton"), {0, -170});
    Bind(steps[8], self, [](UI::TutorialManager& tutorial) { tutorial.LevelUp(); });

    auto levelButton = RectOf(canvas, "WorkshopLevel/LevelButton");
    steps[9].Helper = "Open the reward track";
    steps[9].ToggleObjects = {track};
    // From below and to the right, clear of the level number.
    PointAt(steps[9], levelButton, {220, -110});
    PressOnFinish(steps[9], self, levelButton);

    steps[10].Helper = "Collect the first rewards";
    steps[10].ToggleObjects = {reward};
    PointAtFound<UI::TutorialWorkshopRewardButton>(steps[10], {0, 220});
    Bind(steps[10], self, [](UI::TutorialManager& tutorial) {
        CollectFirstTrackRow();
        // The closing message goes up over the workshop, where the player carries on.
        ScreenManager::ViewManager::ClosePopup<UI::WorkshopRewardPopup>();
        tutorial.OpenEndTutorialPopup();
    });
    return root;
}

void BuildTutorialScreens(GameObject& canvas) { TutorialBuilder::Build(canvas); }

}  // namespace Scenes
