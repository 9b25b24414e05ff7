#include "game/scenes/progress_screen_templates.h"

#include "game/scenes/station_screen_widgets.h"
#include "game/scenes/row_templates.h"
#include "game/screens/progress/challenge_popup_ui.h"
#include "game/screens/progress/collect_reward_popup.h"
#include "game/screens/progress/idle_gold_popup_ui.h"
#include "game/screens/progress/mailbox_popup.h"
#include "game/ui/generic_display_list_ui.h"
#include "platform/ui/rect_transform.h"
#include "game/ui/resource_cost_display_label.h"

namespace Scenes::ProgressScreenTemplates {

namespace {

using namespace StationWidgets;
using Platform::GameObject;
using Platform::Vector2;

UI::ResourceCostDisplayLabel* PriceLabel(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                         float fontSize) {
    auto* label = Text(name, parent, position, size, "", fontSize);
    return label->GetGameObject()->AddComponent<UI::ResourceCostDisplayLabel>();
}

// A scrolled column of pooled rows on its own object, so a tab can hide it whole.
UI::GenericDisplayListUI* RowList(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                  UI::GenericDisplayListUI::RowTemplate row) {
    auto* holder = Placed(name, parent, {0.5f, 0.5f}, size, position);
    auto list = VerticalList(holder, {0, 0}, size, 16);
    auto* display = holder->AddComponent<UI::GenericDisplayListUI>();
    display->ItemParent = list.Content->GetComponent<Platform::RectTransform>();
    display->ScrollRect = list.Scroll;
    display->GenericListItemUIPrefab = std::move(row);
    return display;
}

template <class Popup>
void CloseButton(GameObject* panel, Vector2 position, const Platform::Ref<Popup>& self) {
    Button("CloseButton", panel, position, {340, 110}, "Close", [self] {
        if (self) self->Close();
    }, CARD);
}

}  // namespace

UI::ChallengePopupUI* BuildChallengePopup(GameObject* canvas) {
    GameObject* root = nullptr;
    auto* object = ElementObject("ChallengePopupUI", canvas, root);
    auto* popup = object->AddComponent<UI::ChallengePopupUI>();
    Platform::Ref<UI::ChallengePopupUI> self(popup);
    Shade(root);
    auto* panel = Placed("Panel", root, {0.5f, 0.5f}, {980, 1500});
    Backdrop(panel, PANEL);
    Text("Title", panel, {0, 680}, {900, 80}, "Challenges", 56);
    popup->DailyChallengesButton = Button("DailyTab", panel, {-220, 570}, {400, 100}, "Daily", [self] {
        if (self) self->OpenDailyChallenges();
    }, TAB);
    popup->PermanentChallengesButton = Button("PermanentTab", panel, {220, 570}, {400, 100}, "Permanent", [self] {
        if (self) self->OpenAchievements();
    }, TAB);
    auto* refresh = Placed("Refresh", panel, {0.5f, 0.5f}, {900, 110}, {0, 450});
    Text("ResetCaption", refresh, {-300, 20}, {280, 44}, "New challenges in", 28);
    popup->TimeRemainingLabel = Text("TimeRemaining", refresh, {-300, -26}, {280, 50}, "", 38);
    popup->RefreshButton = Button("RefreshButton", refresh, {200, 0}, {440, 100}, "Watch ad: new set", [self] {
        if (self) self->RefreshChallenges();
    }, GO, 34);
    popup->RefreshParent = refresh;
    popup->DailyChallengeListUI = RowList("DailyList", panel, {0, -70}, {900, 900}, Scenes::RowTemplates::ChallengeRow);
    popup->AchievementListUI = RowList("PermanentList", panel, {0, 0}, {900, 1040}, Scenes::RowTemplates::ChallengeRow);
    CloseButton(panel, {0, -640}, self);
    return popup;
}

UI::MailboxPopup* BuildMailboxPopup(GameObject* canvas) {
    GameObject* root = nullptr;
    auto* object = ElementObject("MailboxPopup", canvas, root);
    auto* popup = object->AddComponent<UI::MailboxPopup>();
    Platform::Ref<UI::MailboxPopup> self(popup);
    Shade(root);
    auto* panel = Placed("Panel", root, {0.5f, 0.5f}, {980, 1400});
    Backdrop(panel, PANEL);
    Text("Title", panel, {0, 620}, {900, 80}, "Mailbox", 56);
    popup->DisplayListUI = RowList("MailList", panel, {0, 30}, {900, 1060}, Scenes::RowTemplates::MailRow);
    CloseButton(panel, {0, -590}, self);
    return popup;
}

UI::CollectRewardPopup* BuildCollectRewardPopup(GameObject* canvas) {
    GameObject* root = nullptr;
    auto* object = ElementObject("CollectRewardPopup", canvas, root);
    auto* popup = object->AddComponent<UI::CollectRewardPopup>();
    Platform::Ref<UI::CollectRewardPopup> self(popup);
    Shade(root);
    auto* panel = Placed("Panel", root, {0.5f, 0.5f}, {860, 760});
    Backdrop(panel, PANEL);
    Text("Title", panel, {0, 290}, {780, 80}, "Your reward", 54);
    auto* card = Placed("Reward", panel, {0.5f, 0.5f}, {560, 140}, {0, 150});
    Backdrop(card, CARD, false);
    popup->RewardDisplayLabel = PriceLabel("Amount", card, {0, 0}, {520, 110}, 60);
    Button("DoubleButton", panel, {0, -30}, {620, 140}, "Watch ad: collect x2", [self] {
        if (self) self->CollectDoubleReward();
    }, GO, 42);
    Button("CollectButton", panel, {0, -200}, {420, 110}, "Collect", [self] {
        if (self) self->Collect();
    }, CARD, 40);
    CloseButton(panel, {0, -320}, self);
    return popup;
}

UI::IdleGoldPopupUI* BuildIdleGoldPopup(GameObject* canvas) {
    GameObject* root = nullptr;
    auto* object = ElementObject("IdleGoldPopupUI", canvas, root);
    auto* popup = object->AddComponent<UI::IdleGoldPopupUI>();
    Platform::Ref<UI::IdleGoldPopupUI> self(popup);
    Shade(root);
    auto* panel = Placed("Panel", root, {0.5f, 0.5f}, {900, 860});
    Backdrop(panel, PANEL);
    Text("Title", panel, {0, 330}, {820, 90}, "Welcome back!", 60);
    Text("Message", panel, {0, 220}, {820, 110}, "Your workshop earned while you were away:", 38);
    auto* card = Placed("Earnings", panel, {0.5f, 0.5f}, {600, 150}, {0, 70});
    Backdrop(card, CARD, false);
    popup->GoldLabel = PriceLabel("Gold", card, {0, 0}, {560, 120}, 64);
    Button("AdButton", panel, {0, -120}, {640, 150}, "Watch ad: double it", [self] {
        if (self) self->WatchAd();
    }, GO, 44);
    Button("CollectButton", panel, {0, -300}, {460, 120}, "Collect", [self] {
        if (self) self->Collect();
    }, CARD, 42);
    return popup;
}

}  // namespace Scenes::ProgressScreenTemplates
