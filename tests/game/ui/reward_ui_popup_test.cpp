/*
 * Opens RewardUIPopup through ViewManager with different reward data and steps the runtime clock
 * to see which slots it builds, when they appear and when they count as finished. The fixture
 * gives the popup BuildSlot as its slot factory and a layout object as parent, so the tests find
 * the slots again as living children of that parent. The last test opens no popup: it checks on a
 * bare tween sequence that destroying the target silences the callbacks, which the restart of a
 * half-played popup relies on.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/definitions/core_definition.h"
#include "game/screen_manager/element_test_support.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/reward_popup_ui_data.h"
#include "game/ui/reward_ui_popup.h"
#include "game/ui/reward_ui_slot.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

using namespace UI;
using ElementTestSupport::MakeRect;
using Inventory::ResourceType;
using ScreenManager::ViewData;
using ScreenManager::ViewManager;

namespace {

// The CanvasGroup carries the alpha that the timing test samples, and the image and label are what
// the popup fills and the tests read back. The game object is returned, not the slot component,
// because that is what the popup's factory field takes.
Platform::GameObject* BuildSlot(Platform::GameObject* parent) {
    auto* object = MakeRect("Slot", parent);
    object->AddComponent<Platform::CanvasGroup>();
    auto* slot = object->AddComponent<RewardUISlot>();
    slot->DisplaySprite = MakeRect("Icon", object)->AddComponent<Platform::Image>();
    slot->DisplayLabel = MakeRect("Amount", object)->AddComponent<Platform::Label>();
    return object;
}

class RewardUIPopupTest : public ElementTestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = ElementTestSupport::MakeCanvas();
        popup = ElementTestSupport::MakeElement<RewardUIPopup>(canvas, "RewardPopup");
        // The popup's content hangs below its first child, so the slot parent and the tap label go
        // there and not on the popup object itself.
        Platform::GameObject* root = popup->GetGameObject()->GetChild(0);
        auto* slots = MakeRect("Slots", root);
        slots->AddComponent<Platform::HorizontalLayoutGroup>();
        popup->Parent = slots;
        popup->RewardUISlot = BuildSlot;
        popup->TapLabel = MakeRect("Tap", root)->AddComponent<Platform::Label>();
        popup->TapLabel->SetText("Tap to continue");
        // Runs last, when the popup is in the scene with its fields set; from here on the tests
        // open it by type alone.
        ViewManager::InitialiseManager();
    }
    // Skips children that are no longer alive, so after a reopening the slots of the opening
    // before do not count. The order is that of the children, which the tests compare with the
    // order of the rewards. The raw pointers are good until the popup is opened again.
    std::vector<RewardUISlot*> Slots() const {
        std::vector<RewardUISlot*> out;
        for (auto* child : popup->Parent->Children())
            if (child->IsAlive()) out.push_back(child->GetComponent<RewardUISlot>());
        return out;
    }
    std::vector<std::string> SlotTexts() const {
        std::vector<std::string> out;
        for (auto* slot : Slots()) out.push_back(slot->DisplayLabel->Text());
        return out;
    }
    // The time after opening at which each slot's alpha first rises above zero, to the frame.
    std::vector<float> AppearanceTimes(double opened, int frames) {
        // The slots are fetched once, before the first step. The value -1 means not seen yet, so a
        // recorded time is not overwritten by later frames, and a slot that stays invisible to the
        // end keeps -1.
        auto slots = Slots();
        std::vector<float> seen(slots.size(), -1);
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (seen[i] < 0 && slots[i]->Group()->Alpha > 0)
                    seen[i] = static_cast<float>(Platform::Runtime::Current().Time() - opened);
        }
        return seen;
    }
    static std::shared_ptr<Definitions::CoreDefinition> Definition(const std::string& name) {
        auto definition = std::make_shared<Definitions::CoreDefinition>();
        definition->DisplayName = name;
        auto sprite = std::make_shared<Platform::Sprite>();
        sprite->Name = name + "Sprite";
        definition->DisplaySprite = sprite;
        return definition;
    }

    RewardUIPopup* popup = nullptr;
};

}  // namespace

TEST_F(RewardUIPopupTest, SlotsAppearHalfASecondApartWithinOneValue) {
    using Amounts = RewardPopupUIData::Amounts;
    struct Case {
        const char* Name;
        ViewData Data;
        std::vector<std::string> Texts;
        std::vector<float> Times;
    };
    // Within one value the slots come 0.5 s apart: Lamp at 0.5, 1500 at 1.0 and 3 at 1.5. A vector
    // is one value, so its second entry goes on to 1.0, while two separate arguments each start at
    // 0.5 again. The 42 between them is no reward data and gets no slot. Null definitions and
    // empty amounts give no slot either. Amounts are plain here, "1500" without grouping.
    const std::vector<Case> cases = {
        {"a definition and two amounts",
         ViewData(RewardPopupUIData{Definition("Lamp"),
                                    Amounts{{ResourceType::Currency, 1500}, {ResourceType::PremiumCurrency, 3}}}),
         {"Lamp", "1500", "3"},
         {0.5f, 1.0f, 1.5f}},
        {"a list of two entries with one amount each",
         ViewData(std::vector<RewardPopupUIData>{{nullptr, Amounts{{ResourceType::UnlockCurrency, 20}}},
                                                 {nullptr, Amounts{{ResourceType::Currency, 7}}}}),
         {"20", "7"},
         {0.5f, 1.0f}},
        {"two separate values start together",
         ViewData(RewardPopupUIData{nullptr, Amounts{{ResourceType::Currency, 1}}}, 42,
                  RewardPopupUIData{nullptr, Amounts{{ResourceType::PremiumCurrency, 2}}}),
         {"1", "2"},
         {0.5f, 0.5f}},
        {"nothing to show", ViewData(RewardPopupUIData{}, RewardPopupUIData{nullptr, Amounts{}}), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const double opened = Platform::Runtime::Current().Time();
        // The popup is not closed between cases, so opening it must also clear the slots of the
        // case before, or the texts would not match.
        ViewManager::OpenPopup<RewardUIPopup>(c.Data);
        EXPECT_EQ(SlotTexts(), c.Texts);
        for (auto* slot : Slots()) EXPECT_FLOAT_EQ(slot->Group()->Alpha, 0.0f) << "every slot starts invisible";
        const auto times = AppearanceTimes(opened, 120);
        // A hard stop, because the loop below indexes both lists with the same counter.
        ASSERT_EQ(times.size(), c.Times.size());
        // The margin is one and a half frames at 60 frames per second, 0.025 s, since an alpha
        // above zero is first noticed at the end of a frame. At that rate 120 frames last 2 s,
        // past the latest expected start at 1.5 s.
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.Times[i], 1.5f / 60) << "slot " << i;
        EXPECT_FLOAT_EQ(popup->TapLabel->Alpha(), 1.0f) << "the tap hint has faded in";
    }
}

TEST_F(RewardUIPopupTest, SlotsShowTheirSpritesAndAmountSlotsFinishAfterThePunch) {
    using Amounts = RewardPopupUIData::Amounts;
    ViewManager::OpenPopup<RewardUIPopup>(ViewData(RewardPopupUIData{
        Definition("Rug"),
        Amounts{{ResourceType::Currency, 5}, {ResourceType::UnlockCurrency, 6}, {ResourceType::PremiumCurrency, 7}}}));
    const auto slots = Slots();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0]->DisplaySprite->GetSprite()->Name, "RugSprite");
    EXPECT_EQ(slots[1]->DisplaySprite->GetSprite()->Name, "Currency_Coin");
    EXPECT_EQ(slots[2]->DisplaySprite->GetSprite()->Name, "Currency_LevelUp");
    EXPECT_EQ(slots[3]->DisplaySprite->GetSprite()->Name, "Currency_Gem");
    // The four slots start at 0.5, 1.0, 1.5 and 2.0 s. The first stop at 1.1 s falls inside the
    // punch of slots[1], the second at 1.3 s after it, and the third at 2.3 s after the punch of
    // slots[3], which ends near 2.26 s.
    Platform::Runtime::Current().StepSeconds(1.1);
    EXPECT_FALSE(slots[1]->IsFinished()) << "appears at 1.0 s, punches until 1.26 s";
    Platform::Runtime::Current().StepSeconds(0.2);
    EXPECT_TRUE(slots[1]->IsFinished());
    EXPECT_FALSE(slots[3]->IsFinished());
    EXPECT_FALSE(slots[0]->IsFinished()) << "a definition slot only fades";
    Platform::Runtime::Current().StepSeconds(1);
    EXPECT_TRUE(slots[3]->IsFinished());
    EXPECT_EQ(slots[3]->GetGameObject()->GetTransform().LocalScale, Platform::Vector3::One()) << "the punch returns";
}

TEST_F(RewardUIPopupTest, ReopeningMidAnimationStartsOverWithNoCallbackFromTheOldSlots) {
    using Amounts = RewardPopupUIData::Amounts;
    ViewManager::OpenPopup<RewardUIPopup>(
        ViewData(RewardPopupUIData{nullptr, Amounts{{ResourceType::Currency, 1}, {ResourceType::Currency, 2}}}));
    // At 0.6 s the first slot has begun to appear and the second is still waiting for 1.0 s, so
    // the reopening meets both a running and a pending animation.
    Platform::Runtime::Current().StepSeconds(0.6);
    // Ref can still be asked whether its object lives after the reopening has destroyed it; a raw
    // pointer could not.
    std::vector<Platform::Ref<RewardUISlot>> old;
    for (auto* slot : Slots()) old.emplace_back(slot);
    ViewManager::OpenPopup<RewardUIPopup>(
        ViewData(RewardPopupUIData{nullptr, Amounts{{ResourceType::PremiumCurrency, 9}}}));
    // Long enough to pass 1.0 s, when the old second slot would have appeared, and for the new
    // slot to finish its punch.
    Platform::Runtime::Current().StepSeconds(2);
    for (const auto& slot : old) EXPECT_FALSE(slot.IsAlive());
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"9"}));
    EXPECT_TRUE(Slots()[0]->IsFinished());
}

TEST_F(RewardUIPopupTest, ASequenceDiesWithItsTargetWithoutCallingBack) {
    auto* object = BuildSlot(popup->Parent.Get());
    auto* group = object->GetComponent<Platform::CanvasGroup>();
    std::vector<std::string> calls;
    auto sequence = Platform::Tweens::NewSequence();
    // The plan is a wait until 0.2 s, "mid", a fade until 0.7 s, then "end" and "complete".
    // Stepping 0.3 s stops inside the fade.
    sequence->AppendInterval(0.2f);
    sequence->AppendCallback([&] { calls.push_back("mid"); });
    sequence->Append(Platform::Tweens::Fade(group, 1, 0.5f));
    sequence->AppendCallback([&] { calls.push_back("end"); });
    sequence->OnComplete([&] { calls.push_back("complete"); });
    Platform::Runtime::Current().StepSeconds(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"mid"}));
    // The fade is the one step bound to this object, yet its loss ends the whole sequence: the
    // next second passes the 0.7 s mark and neither "end" nor "complete" is called.
    Platform::Destroy(object);
    Platform::Runtime::Current().StepSeconds(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"mid"}));
    EXPECT_FALSE(sequence->IsActive());
}
