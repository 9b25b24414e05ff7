/*
 * Builds the widget trees of the progress, reward, shop and settings screens and ties them to the
 * components that run them. A builder makes the component first, then creates texts, buttons and
 * lists and stores those the component must reach in its fields. Presses travel the other way,
 * through callbacks that hold a Platform::Ref and test it before calling the component. Lists are
 * given a row function instead of finished rows, so the rows are made later by whoever fills the
 * list. Positions are offsets from the anchor with y upwards, so a centred panel 1500 high reaches
 * from -750 to 750.
 */
#include "game/scenes/progress_screen_templates.h"

#include <functional>

#include "game/scenes/kit/scroll_list.h"
#include "game/scenes/kit/widget_kit.h"
#include "game/scenes/row_templates.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/progress/challenge_popup_ui.h"
#include "game/screens/progress/collect_reward_popup.h"
#include "game/screens/progress/furniture_shop_view.h"
#include "game/screens/progress/iap_purchase_button.h"
#include "game/screens/progress/idle_gold_popup_ui.h"
#include "game/screens/progress/mailbox_popup.h"
#include "game/screens/progress/purchase_list_ui.h"
#include "game/screens/progress/redeem_popup.h"
#include "game/screens/progress/settings_popup_ui.h"
#include "game/screens/progress/shop_view.h"
#include "game/screens/progress/single_workshop_reward_ui.h"
#include "game/screens/progress/treasure_chest_ui.h"
#include "game/screens/progress/workshop_hud_button.h"
#include "game/screens/progress/workshop_level_reward_ui.h"
#include "game/screens/progress/workshop_reward_popup.h"
#include "game/screens/progress/workshop_xp_slider_ui.h"
#include "game/ui/generic_display_list_ui.h"
#include "game/ui/hud/hud_hider.h"
#include "game/ui/resource_cost_display_label.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace Scenes::ProgressScreenTemplates {

namespace {

using namespace Kit;
using Platform::GameObject;
using Platform::Vector2;

// A scrolled column of pooled rows on its own object, so a tab can hide it whole.
UI::GenericDisplayListUI* RowList(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                  UI::GenericDisplayListUI::RowTemplate row) {
    auto* holder = Placed(name, parent, {0.5f, 0.5f}, size, position);
    auto list = VerticalList(holder, CENTRE, size, {0, 0}, 16);
    auto* display = holder->AddComponent<UI::GenericDisplayListUI>();
    // Rows are parented to the scrolled content and not to the holder, so they move with the
    // scroll while the holder stays in place.
    display->ItemParent = list.Content->GetComponent<Platform::RectTransform>();
    display->ScrollRect = list.Scroll;
    display->GenericListItemUIPrefab = std::move(row);
    return display;
}

// Works for any component with a Close method, whether or not it came from ShadedPopup;
// BuildFurnitureShop uses it as well. The callback keeps its own copy of self, so the caller's
// local Ref may go out of scope.
template <class Popup>
void CloseButton(GameObject* panel, Vector2 position, const Platform::Ref<Popup>& self, Vector2 size = {340, 110}) {
    Button(
        "CloseButton", panel, CENTRE, size, position, "Close",
        [self] {
            if (self) self->Close();
        },
        CARD);
}

// A dark label shown in place of a button once its work is done ("Owned", "Done"); hidden at first.
GameObject* Marker(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, const std::string& text,
                   float fontSize) {
    auto* marker = Placed(name, parent, {0.5f, 0.5f}, size, position);
    Backdrop(marker, INK, false);
    // The label is 6 units lower than the marker: a marker of 136 x 56 holds a text box of 136 x
    // 50.
    Text("Label", marker, CENTRE, {size.x, size.y - 6}, {0, 0}, text, fontSize, LIGHT_INK);
    // Switching off the marker takes its backdrop and label with it, so the owner needs to keep
    // only this one object to show or hide all of it.
    marker->SetActive(false);
    return marker;
}

// A popup's component on its element object, over a shade, with a panel titled at its top. Read
// its members by name: the clang of the fuzz build cannot capture structured bindings in lambdas.
template <class T>
struct PopupFrame {
    // For filling in the component's fields while building. Callbacks must capture Self instead,
    // since they run long after the builder has returned.
    T* Popup = nullptr;
    Platform::Ref<T> Self;
    // Parent of the popup's content, whose positions are measured from the panel's centre.
    GameObject* Panel = nullptr;
};

// ElementObject returns the object that carries the component and sets root to the one that holds
// the visible parts, so the shade and panel go under root and not beside the component. The title
// is 80 narrower than the panel and its centre lies 75 below the top edge: a panel of 980 x 1500
// gets a title 900 wide at y = 675.
template <class T>
PopupFrame<T> ShadedPopup(const std::string& name, GameObject* canvas, Vector2 panelSize, const std::string& title,
                          float titleSize = TITLE_TEXT) {
    GameObject* root = nullptr;
    auto* popup = ElementObject(name, canvas, root)->AddComponent<T>();
    Shade(root);
    auto* panel = Placed("Panel", root, {0.5f, 0.5f}, panelSize);
    Backdrop(panel, PANEL);
    Text("Title", panel, CENTRE, {panelSize.x - 80, 80}, {0, panelSize.y / 2 - 75}, title, titleSize);
    return {popup, Platform::Ref<T>(popup), panel};
}

}  // namespace

UI::ChallengePopupUI* BuildChallengePopup(GameObject* canvas) {
    const auto frame = ShadedPopup<UI::ChallengePopupUI>("ChallengePopupUI", canvas, {980, 1500}, "Challenges");
    auto* popup = frame.Popup;
    const auto self = frame.Self;
    auto* panel = frame.Panel;
    // The tabs are 400 wide at x = -220 and 220, which leaves a gap of 40 between them. Both are
    // stored in the popup as well as wired to it, so that it can change them later.
    popup->DailyChallengesButton = Button(
        "DailyTab", panel, CENTRE, {400, 100}, {-220, 570}, "Daily",
        [self] {
            if (self) self->OpenDailyChallenges();
        },
        TAB);
    popup->PermanentChallengesButton = Button(
        "PermanentTab", panel, CENTRE, {400, 100}, {220, 570}, "Permanent",
        [self] {
            if (self) self->OpenAchievements();
        },
        TAB);
    auto* refresh = Placed("Refresh", panel, {0.5f, 0.5f}, {900, 110}, {0, 450});
    Text("ResetCaption", refresh, CENTRE, {280, 44}, {-300, 20}, "New challenges in", SMALL_TEXT);
    popup->TimeRemainingLabel = Text("TimeRemaining", refresh, CENTRE, {280, 50}, {-300, -26}, "", BODY_TEXT);
    popup->RefreshButton = Button(
        "RefreshButton", refresh, CENTRE, {440, 100}, {200, 0}, "Watch ad: new set",
        [self] {
            if (self) self->RefreshChallenges();
        },
        GO, LABEL_TEXT);
    // The caption, time and button share this parent, so the whole strip can be switched with one
    // object.
    popup->RefreshParent = refresh;
    // Both lists share the space under the tabs, and choosing which one shows is left to the
    // popup. The daily list ends at y = 380, below the refresh strip that spans 395 to 505. The
    // permanent list reaches up to 520 and so takes the strip's place, which means the strip must
    // be hidden while that list is shown.
    popup->DailyChallengeListUI = RowList("DailyList", panel, {0, -70}, {900, 900}, Scenes::RowTemplates::ChallengeRow);
    popup->AchievementListUI = RowList("PermanentList", panel, {0, 0}, {900, 1040}, Scenes::RowTemplates::ChallengeRow);
    CloseButton(panel, {0, -640}, self);
    return popup;
}

UI::MailboxPopup* BuildMailboxPopup(GameObject* canvas) {
    const auto frame = ShadedPopup<UI::MailboxPopup>("MailboxPopup", canvas, {980, 1400}, "Mailbox");
    auto* popup = frame.Popup;
    const auto self = frame.Self;
    auto* panel = frame.Panel;
    // The list spans y = -500 to 560, and the close button's top edge is at -535, so 35 units
    // remain between them. Keep that in mind when changing either height.
    popup->DisplayListUI = RowList("MailList", panel, {0, 30}, {900, 1060}, Scenes::RowTemplates::MailRow);
    CloseButton(panel, {0, -590}, self);
    return popup;
}

UI::CollectRewardPopup* BuildCollectRewardPopup(GameObject* canvas) {
    const auto frame = ShadedPopup<UI::CollectRewardPopup>("CollectRewardPopup", canvas, {860, 900}, "Your reward", 54);
    auto* popup = frame.Popup;
    const auto self = frame.Self;
    auto* panel = frame.Panel;
    auto* card = Placed("Reward", panel, {0.5f, 0.5f}, {560, 140}, {0, 210});
    Backdrop(card, CARD, false);
    // The only widget the popup writes to, which is why the buttons below are created without
    // keeping their pointers.
    popup->RewardDisplayLabel = PriceLabel("Amount", card, CENTRE, {520, 110}, {0, 0}, TITLE_TEXT);
    Button(
        "DoubleButton", panel, CENTRE, {620, 140}, {0, 40}, "Watch ad: collect x2",
        [self] {
            if (self) self->CollectDoubleReward();
        },
        GO, BODY_TEXT);
    Button(
        "CollectButton", panel, CENTRE, {420, 110}, {0, -130}, "Collect",
        [self] {
            if (self) self->Collect();
        },
        CARD, BODY_TEXT);
    CloseButton(panel, {0, -300}, self);
    return popup;
}

namespace {

// Passed to WorkshopLevelRewardUI as a function by LevelRow. No position is given because the
// horizontal layout group of the row arranges the cells.
UI::SingleWorkshopRewardUI* RewardCell(GameObject* parent) {
    auto* object = Placed("RewardCell", parent, {0.5f, 0.5f}, {150, 190});
    Backdrop(object, CARD, false);
    auto* cell = object->AddComponent<UI::SingleWorkshopRewardUI>();
    Platform::Ref<UI::SingleWorkshopRewardUI> self(cell);
    cell->DisplayImage = Icon("Icon", object, CENTRE, {80, 80}, {0, 45});
    cell->DisplayNameLabel = Text("Name", object, CENTRE, {146, 36}, {0, -10}, "", SMALL_TEXT);
    cell->CollectButton = Button(
        "CollectButton", object, CENTRE, {136, 56}, {0, -62}, "Collect",
        [self] {
            if (self) self->Collect();
        },
        GO, SMALL_TEXT);
    // Has the size and position of the collect button, so it fills the same spot once the reward
    // is taken.
    auto* done = Marker("Collected", object, {136, 56}, {0, -62}, "Done", 26);
    cell->CollectedParent = done;
    return cell;
}

UI::WorkshopLevelRewardUI* LevelRow(GameObject* parent) {
    auto* row = Placed("LevelRow", parent, {0.5f, 0.5f}, {860, 220});
    Backdrop(row, PAGE, false);
    // The row's size is stated twice, for its rect and as the preferred size that layout groups
    // read. Change both together, or rows will be spaced for one size and drawn at another.
    auto* element = row->AddComponent<Platform::LayoutElement>();
    element->PreferredHeight = 220;
    element->PreferredWidth = 860;
    auto* ui = row->AddComponent<UI::WorkshopLevelRewardUI>();
    ui->LevelLabel = Text("Level", row, CENTRE, {190, 60}, {-330, 0}, "", NOTE_TEXT, LIGHT_INK);
    // The strip spans x = -220 to 420, to the right of the level label that ends at -235. Four
    // cells of 150 with three gaps of 10 take 630 of its 640 units; a fifth would need 790 and run
    // out of the row.
    auto* cells = Placed("Rewards", row, {0.5f, 0.5f}, {640, 200}, {100, 0});
    ui->SingleRewardParent = cells;
    // The function itself is stored, not called, so no cells exist until the row is filled.
    ui->SingleRewardUIPrefab = RewardCell;
    auto* layout = cells->AddComponent<Platform::HorizontalLayoutGroup>();
    layout->Spacing = 10;
    layout->ChildAlignment = Platform::TextAnchor::MiddleLeft;
    return ui;
}

}  // namespace

UI::WorkshopRewardPopup* BuildWorkshopRewardPopup(GameObject* canvas) {
    const auto frame =
        ShadedPopup<UI::WorkshopRewardPopup>("WorkshopRewardPopup", canvas, {980, 1500}, "Workshop rewards");
    auto* popup = frame.Popup;
    const auto self = frame.Self;
    auto* panel = frame.Panel;
    // Unlike RowList, this puts no display component on the list. The popup gets the content
    // object, the scroll and the LevelRow function, and works with them directly.
    auto list = VerticalList(panel, CENTRE, {900, 1140}, {0, 30}, 14);
    popup->RewardParent = list.Content;
    popup->ScrollRect = list.Scroll;
    popup->RewardUI = LevelRow;
    // Spans x = -410 to 10 on the same line as the close button, which starts at 80.
    auto* refresh = Button(
        "RefreshButton", panel, CENTRE, {420, 120}, {-200, -620}, "",
        [self] {
            if (self) self->RefreshRewards();
        },
        GO);
    // The button's own label is a single text, and two lines are needed here, so it is switched
    // off and replaced by the two texts below. Each is 50 high, at y = 24 and -26, so they meet at
    // -1 without overlapping.
    refresh->GetGameObject()->Find("Label")->SetActive(false);
    Text("Caption", refresh->GetGameObject(), CENTRE, {400, 50}, {0, 24}, "New track", LABEL_TEXT);
    // A child of the button, so the price moves and hides with it. The popup keeps this label to
    // write the cost into, while the caption above it stays fixed.
    popup->CostText = Text("Cost", refresh->GetGameObject(), CENTRE, {400, 50}, {0, -26}, "", LABEL_TEXT);
    popup->RefreshButton = refresh;
    CloseButton(panel, {250, -620}, self);
    return popup;
}

UI::TreasureChestUI* BuildTreasureChest(GameObject* canvas) {
    const auto frame = ShadedPopup<UI::TreasureChestUI>("TreasureChestUI", canvas, {940, 1240}, "Treasure chest");
    auto* chest = frame.Popup;
    const auto self = frame.Self;
    auto* panel = frame.Panel;
    // The picture is set once here and not handed to the component, as are the captions that do
    // not change.
    auto* art = Icon("Chest", panel, CENTRE, {260, 260}, {0, 350});
    art->SetSprite("Hud_Chest");
    Text("RefreshCaption", panel, CENTRE, {700, 44}, {0, 185}, "Free chests refill in", NOTE_TEXT);
    chest->RefreshLabel = Text("Refresh", panel, CENTRE, {500, 56}, {0, 135}, "", BODY_TEXT);

    // The two offers are cards 420 wide at x = -220 and 220. They leave 20 between them and 40 to
    // each edge of the panel, whose half width is 470.
    auto* ad = Placed("AdOffer", panel, {0.5f, 0.5f}, {420, 420}, {-220, -170});
    Backdrop(ad, CARD, false);
    Text("Caption", ad, CENTRE, {400, 50}, {0, 160}, "Free with an ad", NOTE_TEXT);
    chest->AdItemAmountLabel = Text("Items", ad, CENTRE, {400, 70}, {0, 80}, "", HEADING_TEXT);
    chest->AdRemainingCountLabel = Text("Remaining", ad, CENTRE, {400, 50}, {0, 10}, "", LABEL_TEXT);
    chest->AdWatchButton = Button(
        "AdButton", ad, CENTRE, {360, 130}, {0, -120}, "Watch ad",
        [self] {
            if (self) self->RequestWatchAd();
        },
        GO, BODY_TEXT);

    auto* premium = Placed("PremiumOffer", panel, {0.5f, 0.5f}, {420, 420}, {220, -170});
    Backdrop(premium, CARD, false);
    Text("Caption", premium, CENTRE, {400, 50}, {0, 160}, "With gems", NOTE_TEXT);
    chest->PremiumItemAmountLabel = Text("Items", premium, CENTRE, {400, 70}, {0, 80}, "", HEADING_TEXT);
    auto* buy = Button(
        "PremiumButton", premium, CENTRE, {360, 130}, {0, -120}, "",
        [self] {
            if (self) self->RequestPremiumOpen();
        },
        TAB, BODY_TEXT);
    // The button is made with an empty caption and its own label becomes the cost label, so the
    // price appears on the button face. This relies on Button naming its text child "Label"; the
    // same lookup is used for the copy button in the settings.
    chest->PremiumCostLabel = buy->GetGameObject()->Find("Label")->GetComponent<Platform::Label>();
    CloseButton(panel, {0, -520}, self);
    return chest;
}

namespace {

// A volume slider the player presses or drags; each change tells the popup.
Platform::Slider* VolumeControl(const std::string& name, const std::string& caption, GameObject* panel, float y,
                                std::function<void()> onChanged) {
    auto* row = Placed(name, panel, {0.5f, 0.5f}, {860, 120}, {0, y});
    Text("Caption", row, CENTRE, {240, 60}, {-300, 0}, caption, BODY_TEXT);
    auto* bar = Placed("Bar", row, {0.5f, 0.5f}, {520, 56}, {120, 0});
    Backdrop(bar, TRACK);
    auto* fill = Stretched("Fill", bar);
    Backdrop(fill, GO, false);
    // Anchored to the right end of the bar, which agrees with the starting value of 1 set below.
    auto* knob = Placed("Knob", bar, {1, 0.5f}, {44, 84});
    Backdrop(knob, TAB, false);
    auto* slider = bar->AddComponent<Platform::Slider>();
    slider->FillRect = fill->GetComponent<Platform::RectTransform>();
    slider->HandleRect = knob->GetComponent<Platform::RectTransform>();
    // Set silently and before the listener is added, so building the row never calls the popup. At
    // this point the caller has not yet stored the slider in BGMSlider or SFXSlider, and a handler
    // that reads those fields would find them unset.
    slider->SetValueWithoutNotify(1);
    // The new value is dropped here; the handler takes no argument, so the popup has to read its
    // own slider field.
    slider->onValueChanged.AddPersistentListener([onChanged](float) { onChanged(); });
    return slider;
}

// The player's identifier with its copy button and the note flashed after a copy.
void PlayerIdRow(GameObject* panel, float y, UI::SettingsPopupUI* popup,
                 const Platform::Ref<UI::SettingsPopupUI>& self) {
    auto* row = Placed("PlayerRow", panel, {0.5f, 0.5f}, {860, 150}, {0, y});
    Text("IdCaption", row, CENTRE, {640, 44}, {-110, 40}, "Player", NOTE_TEXT);
    popup->IDLabel = Text("PlayerId", row, CENTRE, {640, 50}, {-110, -10}, "", NOTE_TEXT);
    auto* copy = Button(
        "CopyButton", row, CENTRE, {180, 90}, {330, 15}, UI::SettingsPopupUI::COPY_CAPTION,
        [self] {
            if (self) self->CopyIDToClipboard();
        },
        TAB, LABEL_TEXT);
    // Kept so that the popup can change the caption, which starts as COPY_CAPTION, and put it
    // back.
    popup->CopyButtonLabel = copy->GetGameObject()->Find("Label")->GetComponent<Platform::Label>();
    auto* copied = Text("Copied", row, CENTRE, {640, 40}, {-110, -55}, "Copied to the clipboard", NOTE_TEXT);
    // The colour carries an alpha of 1, so it has to be set before SetAlpha(0); the other way
    // round, the note would be visible from the start.
    copied->Color = {0.15f, 0.42f, 0.12f, 1};
    copied->SetAlpha(0);
    // The note stays active and is hidden only by its alpha, so it can be faded. A Marker, in
    // contrast, is switched on and off as an object.
    popup->CopyLabel = copied;
}

}  // namespace

UI::SettingsPopupUI* BuildSettingsPopup(GameObject* canvas) {
    const auto frame = ShadedPopup<UI::SettingsPopupUI>("SettingsPopupUI", canvas, {960, 1560}, "Settings");
    auto* popup = frame.Popup;
    const auto self = frame.Self;
    auto* panel = frame.Panel;
    // The slider is returned only after its callback is wired, so the callback goes through self
    // and never needs the slider pointer.
    popup->BGMSlider = VolumeControl("Music", "Music", panel, 575, [self] {
        if (self) self->OnBGMSliderChanged();
    });
    popup->SFXSlider = VolumeControl("Effects", "Sounds", panel, 450, [self] {
        if (self) self->OnSFXSliderChanged();
    });
    PlayerIdRow(panel, 305, popup, self);
    // Takes a member function so that each button below needs only a name, place, caption and
    // colour. The outer lambda may capture by reference because it is used only inside this
    // function. The button's callback outlives it and so copies self and call. Get supplies the
    // plain pointer that ->* needs.
    auto action = [&](const char* name, float x, float y, const char* caption, void (UI::SettingsPopupUI::*call)(),
                      Platform::Color color) {
        Button(
            name, panel, CENTRE, {400, 110}, {x, y}, caption,
            [self, call] {
                if (auto* p = self.Get()) (p->*call)();
            },
            color, LABEL_TEXT);
    };
    // The grid has columns at x = -215 and 215 and rows 135 apart. With buttons of 400 x 110, that
    // leaves gaps of 30 across and 25 down.
    action("LoginButton", -215, 160, "Sign in", &UI::SettingsPopupUI::Login, GO);
    action("LogoutButton", 215, 160, "Log out", &UI::SettingsPopupUI::RequestLogout, STOP);
    action("PrivacyButton", -215, 25, "Privacy policy", &UI::SettingsPopupUI::OpenPrivacy, TAB);
    action("NewsButton", 215, 25, "News", &UI::SettingsPopupUI::OpenTwitter, TAB);
    action("SupportButton", -215, -110, "Support e-mail", &UI::SettingsPopupUI::OpenEmail, TAB);
    action("CreditsButton", 215, -110, "Credits", &UI::SettingsPopupUI::OpenCredits, TAB);
    action("PrivacyChoicesButton", -215, -245, "Privacy choices", &UI::SettingsPopupUI::OpenPrivacyChoices, TAB);
    // Does not go through action because it opens another popup and calls nothing on this one, so
    // it needs no Ref either.
    Button(
        "RedeemButton", panel, CENTRE, {400, 110}, {215, -245}, "Redeem a code",
        [] { ScreenManager::ViewManager::OpenPopup<UI::RedeemPopup>(); }, GO, LABEL_TEXT);
    // Stands alone in the middle and 155 below the last row instead of 135, apart from the
    // everyday buttons.
    action("UnlinkButton", 0, -400, "Unlink and delete all", &UI::SettingsPopupUI::RequestUnlink, STOP);
    CloseButton(panel, {0, -620}, self);
    return popup;
}

namespace {

UI::PurchaseListUI* PurchaseRow(GameObject* parent) {
    // The whole row is one button, made with an empty callback. The button is handed to
    // PurchaseListUI through row->Button, so what a press does is up to that component.
    auto* button = Button("PurchaseRow", parent, CENTRE, {860, 150}, {0, 0}, "", {}, CARD);
    auto* object = button->GetGameObject();
    // The row has its own name and price texts, so the button's central label is switched off.
    object->Find("Label")->SetActive(false);
    auto* element = object->AddComponent<Platform::LayoutElement>();
    element->PreferredHeight = 150;
    element->PreferredWidth = 860;
    auto* row = object->AddComponent<UI::PurchaseListUI>();
    row->Button = button;
    row->DisplayImage = Icon("Icon", object, CENTRE, {120, 120}, {-350, 0});
    row->DisplayNameLabel = Text("Name", object, CENTRE, {400, 56}, {-80, 30}, "", LABEL_TEXT);
    row->PurchaseCostLabel = PriceLabel("Price", object, CENTRE, {280, 56}, {270, 20}, BODY_TEXT);
    // The field SaleCostLabel holds the object called RegularPrice, the smaller line under the
    // main price. Look for it under that name in the object tree.
    row->SaleCostLabel = PriceLabel("RegularPrice", object, CENTRE, {280, 44}, {270, -36}, SMALL_TEXT);
    auto* owned = Marker("Owned", object, {200, 56}, {-80, -36}, "Owned", 30);
    row->OrderedImage = owned;
    // The Ref can be made only now, once the component exists, which is why the row's own button
    // above has no callback to it.
    Platform::Ref<UI::PurchaseListUI> self(row);
    // The field takes the button's game object and not the button, so the row can hide the preview
    // where there is none to show.
    row->PreviewButton = Button(
                             "PreviewButton", object, CENTRE, {150, 48}, {80, -36}, "Preview",
                             [self] {
                                 if (self) self->RequestPreview();
                             },
                             TAB, FINE_TEXT)
                             ->GetGameObject();
    return row;
}

}  // namespace

// Does by hand what ShadedPopup does for the others, because it lays an opaque-page backdrop over
// the root in place of a shade and sets its panel 20 below the centre.
UI::FurnitureShopView* BuildFurnitureShop(GameObject* canvas) {
    GameObject* root = nullptr;
    auto* object = ElementObject("FurnitureShopView", canvas, root);
    auto* view = object->AddComponent<UI::FurnitureShopView>();
    Platform::Ref<UI::FurnitureShopView> self(view);
    Backdrop(Stretched("Page", root), PAGE);
    auto* panel = Placed("Panel", root, {0.5f, 0.5f}, {1000, 1600}, {0, -20});
    Backdrop(panel, PANEL);
    Text("Title", panel, CENTRE, {900, 80}, {0, 730}, "Furniture shop", TITLE_TEXT);
    Text("RestockCaption", panel, CENTRE, {420, 44}, {-230, 640}, "Restocks in", NOTE_TEXT);
    view->TimeRemainingLabel = Text("TimeRemaining", panel, CENTRE, {420, 56}, {-230, 590}, "", BODY_TEXT);
    view->RefreshButton = Button(
        "RefreshButton", panel, CENTRE, {420, 110}, {230, 615}, "Watch ad: restock",
        [self] {
            if (self) self->RefreshShop();
        },
        GO, LABEL_TEXT);
    Text("SaleCaption", panel, CENTRE, {900, 50}, {0, 510}, "On sale", BODY_TEXT);
    // From top to bottom, the sale list spans y = 485 to 155, the tabs 140 to 40, the regular list
    // 40 to -650 and the close button -690 to -790. The panel ends at -800, so making any part
    // taller means moving the ones under it.
    auto sale =
        VerticalList(Placed("SaleList", panel, {0.5f, 0.5f}, {900, 330}, {0, 320}), CENTRE, {900, 330}, {0, 0}, 12);
    view->SpecialPackParent = sale.Content;
    view->DecorationButton = Button(
        "DecorationTab", panel, CENTRE, {400, 100}, {-220, 90}, "Decorations",
        [self] {
            if (self) self->FilterDecorations();
        },
        TAB);
    view->CosmeticButton = Button(
        "CosmeticTab", panel, CENTRE, {400, 100}, {220, 90}, "Cosmetics",
        [self] {
            if (self) self->FilterCosmetics();
        },
        TAB);
    auto regular =
        VerticalList(Placed("ShopList", panel, {0.5f, 0.5f}, {900, 690}, {0, -305}), CENTRE, {900, 690}, {0, 0}, 12);
    view->RegularPurchaseListParent = regular.Content;
    // The view receives two content parents and this row function instead of a
    // GenericDisplayListUI, so it has to make its rows itself.
    view->PurchaseRow = PurchaseRow;
    CloseButton(panel, {0, -740}, self, {340, 100});
    return view;
}

namespace {

// Returns the game object and not the component, unlike PurchaseRow, because it is passed to
// RowList as a row template. BuildPackShop uses it for both of its lists.
GameObject* PackRow(GameObject* parent) {
    auto* object = Placed("PackRow", parent, {0.5f, 0.5f}, {860, 220});
    Backdrop(object, CARD, false);
    auto* element = object->AddComponent<Platform::LayoutElement>();
    element->PreferredHeight = 220;
    element->PreferredWidth = 860;
    auto* row = object->AddComponent<UI::IAPPurchaseButton>();
    Platform::Ref<UI::IAPPurchaseButton> self(row);
    row->DisplayImage = Icon("Art", object, CENTRE, {150, 150}, {-340, 0});
    // Lies over the lower right corner of the art: the art spans x = -415 to -265 and y = -75 to
    // 75, and this picture covers -335 to -265 and -75 to -5.
    row->CosmeticImage = Icon("CosmeticImage", object, CENTRE, {70, 70}, {-300, -40});
    row->NameLabel = Text("Name", object, CENTRE, {380, 56}, {-70, 70}, "", LABEL_TEXT);
    row->PurchaseAmount = Text("Gives", object, CENTRE, {380, 120}, {-70, -20}, "", NOTE_TEXT);
    row->CostLabel = Text("Price", object, CENTRE, {260, 50}, {280, 50}, "", NOTE_TEXT);
    row->BuyButton = Button(
        "BuyButton", object, CENTRE, {240, 80}, {280, -30}, "Buy",
        [self] {
            if (self) self->Buy();
        },
        GO, NOTE_TEXT);
    row->PreviewButton = Button(
                             "PreviewButton", object, CENTRE, {240, 44}, {280, -95}, "Preview",
                             [self] {
                                 if (self) self->PreviewCosmetic();
                             },
                             TAB, FINE_TEXT)
                             ->GetGameObject();
    // Matches the buy button in size and position, so the two share one spot. If one is moved, the
    // other has to follow.
    auto* owned = Marker("HasPurchased", object, {240, 80}, {280, -30}, "Owned", 30);
    row->HasPurchased = owned;
    return object;
}

}  // namespace

UI::ShopView* BuildPackShop(GameObject* canvas) {
    const auto frame = ShadedPopup<UI::ShopView>("ShopView", canvas, {980, 1560}, "Gem packs");
    auto* shop = frame.Popup;
    const auto self = frame.Self;
    auto* panel = frame.Panel;
    Text("SpecialsCaption", panel, CENTRE, {900, 50}, {0, 630}, "Specials", BODY_TEXT);
    // The specials span y = 600 to 280 and the packs 210 to -650, with the second caption in the
    // gap between them. Both lists pool their rows separately, since each RowList call makes its
    // own display component.
    shop->SpecialsList = RowList("Specials", panel, {0, 440}, {900, 320}, PackRow);
    Text("RegularCaption", panel, CENTRE, {900, 50}, {0, 245}, "Packs", BODY_TEXT);
    shop->PurchaseList = RowList("Regular", panel, {0, -220}, {900, 860}, PackRow);
    CloseButton(panel, {0, -715}, self, {340, 100});
    return shop;
}

UI::RedeemPopup* BuildRedeemPopup(GameObject* canvas) {
    const auto frame = ShadedPopup<UI::RedeemPopup>("RedeemPopup", canvas, {900, 760}, "Redeem a code", 54);
    auto* popup = frame.Popup;
    const auto self = frame.Self;
    auto* panel = frame.Panel;
    auto* fieldObject = Placed("CodeInput", panel, {0.5f, 0.5f}, {560, 130}, {0, 110});
    Backdrop(fieldObject, LIGHT_INK);
    auto* field = fieldObject->AddComponent<Platform::InputField>();
    field->ContentType = Platform::InputContentType::Alphanumeric;
    field->UpperCase = true;
    // The limit comes from the popup's constant, but the placeholder below spells out its number,
    // so a change of CODE_LENGTH needs a change of that text too.
    field->SetCharacterLimit(UI::RedeemPopup::CODE_LENGTH);
    auto* placeholder = Text("Placeholder", fieldObject, CENTRE, {540, 110}, {0, 0}, "7 letters or digits", BODY_TEXT);
    placeholder->Color = HINT;
    field->Placeholder = placeholder->GetGameObject();
    // Shares the rectangle of the placeholder, so typed text appears exactly where the hint was.
    field->TextComponent = Text("Text", fieldObject, CENTRE, {540, 110}, {0, 0}, "", TITLE_TEXT);
    // Runs on each change of the text. The popup's InputField and RedeemButton are stored only
    // further down, so do not set a text in this builder before both are in place.
    field->onValueChanged.AddPersistentListener([self](const std::string& text) {
        if (self) self->ValidateText(text);
    });
    popup->InputField = field;
    auto* redeem = Button(
        "RedeemButton", panel, CENTRE, {460, 130}, {0, -70}, "Redeem",
        [self] {
            if (self) self->AttemptRedeem();
        },
        GO, BODY_TEXT);
    // The field starts empty, so there is nothing to redeem yet. The popup is given the button in
    // order to enable it later.
    redeem->SetInteractable(false);
    popup->RedeemButton = redeem;
    CloseButton(panel, {0, -260}, self);
    return popup;
}

UI::WorkshopHUDButton* BuildWorkshopLevelBadge(GameObject* canvas) {
    // Anchored to the top left corner of the canvas and not to its centre. With its middle at
    // (185, -215) and a size of 330 x 130, it begins 20 from the left edge and 150 below the top.
    auto* object = Placed("WorkshopLevel", canvas, {0, 1}, {330, 130}, {185, -215});
    auto* badge = object->AddComponent<UI::WorkshopHUDButton>();
    // Part of the HUD, so it steps aside in build and edit modes with the rest.
    object->AddComponent<UI::HudHider>();
    // A halo behind the badge after a level-up.
    auto* glow = Placed("LevelUpGlow", object, {0.5f, 0.5f}, {330, 130});
    auto* glowImage = Backdrop(glow, {1, 0.85f, 0.35f, 1}, false);
    glow->SetActive(false);
    // Made after the glow so that the glow lies behind it. It opens the reward popup through
    // ViewManager and does not involve the badge component, so no Ref is captured.
    auto* button = Button(
        "LevelButton", object, CENTRE, {330, 130}, {0, 0}, "",
        [] { ScreenManager::ViewManager::OpenPopup<UI::WorkshopRewardPopup>(); }, PAGE);
    // The icon, texts, bar and notifier all go on the button's object and not on the outer one,
    // which keeps the glow separate from them.
    auto* face = button->GetGameObject();
    face->Find("Label")->SetActive(false);
    auto* icon = Icon("Icon", face, CENTRE, {64, 64}, {-122, 0});
    icon->SetSprite("Hud_LevelStar");
    // This field holds a game object while LevelLabel below holds the label component, so the icon
    // can be switched but its picture is fixed here.
    badge->Icon = icon->GetGameObject();
    Text("Caption", face, CENTRE, {120, 44}, {-35, 30}, "Level", NOTE_TEXT, LIGHT_INK);
    badge->LevelLabel = Text("Number", face, CENTRE, {120, 60}, {-35, -18}, "", HEADING_TEXT, LIGHT_INK);
    auto* bar = Placed("XpBar", face, {0.5f, 0.5f}, {120, 30}, {95, 0});
    Backdrop(bar, TRACK, false);
    auto* fill = Stretched("Fill", bar);
    Backdrop(fill, GO, false);
    auto* slider = bar->AddComponent<Platform::Slider>();
    slider->FillRect = fill->GetComponent<Platform::RectTransform>();
    // The slider only displays progress. It has no handle and takes no input, unlike those of
    // VolumeControl.
    slider->Interactable = false;
    // Sits on the same object as the slider it drives and is given the glow's image, which ties
    // the halo to the progress bar. The glow's object was switched off above and has to be
    // activated before the image can be seen.
    bar->AddComponent<UI::WorkshopXpSliderUI>()->glowImage = glowImage;
    badge->Notifier = Badge(face, "Notifier");
    return badge;
}

UI::IdleGoldPopupUI* BuildIdleGoldPopup(GameObject* canvas) {
    const auto frame = ShadedPopup<UI::IdleGoldPopupUI>("IdleGoldPopupUI", canvas, {900, 1000}, "Welcome back!", 60);
    auto* popup = frame.Popup;
    const auto self = frame.Self;
    auto* panel = frame.Panel;
    Text("Message", panel, CENTRE, {820, 110}, {0, 290}, "Your workshop earned while you were away:", BODY_TEXT);
    auto* card = Placed("Earnings", panel, {0.5f, 0.5f}, {600, 150}, {0, 130});
    Backdrop(card, CARD, false);
    // The amount is the only thing the popup fills in; the message and the buttons keep their
    // texts from here.
    popup->GoldLabel = PriceLabel("Gold", card, CENTRE, {560, 120}, {0, 0}, DISPLAY_TEXT);
    // Both this and the collect button leave everything to the popup's methods, including closing
    // it. The parts are stacked without overlap: the card ends at y = 55, this button spans 25 to
    // -125 and the collect button -150 to -270.
    Button(
        "AdButton", panel, CENTRE, {640, 150}, {0, -50}, "Watch ad: double it",
        [self] {
            if (self) self->WatchAd();
        },
        GO, BODY_TEXT);
    Button(
        "CollectButton", panel, CENTRE, {460, 120}, {0, -210}, "Collect",
        [self] {
            if (self) self->Collect();
        },
        CARD, BODY_TEXT);
    // Closing forfeits the gold; the popup still saves as it closes.
    CloseButton(panel, {0, -380}, self, {340, 100});
    return popup;
}

}  // namespace Scenes::ProgressScreenTemplates
