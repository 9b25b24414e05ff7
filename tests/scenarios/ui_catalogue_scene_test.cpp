// A small interface scene built in code the way the editor would, then played headless through the
// toolkit's driver: a view with a pooled list, a confirmation popup over it, and HUD buttons.
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/screen_manager/view_accessor.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/dialog_templates.h"
#include "game/ui/generic_display_list_ui.h"
#include "game/ui/generic_list_item_ui.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/ui/reward_ui_popup.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/vertical_layout_group.h"
#include "scenarios/support/code_scene_fixture.h"

using namespace ScreenManager;
using namespace UI;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::UiDriver;

namespace {

// One object is shared by the view, its row and the reward popup. OnConfirmation sets Owned on it,
// and the row shows the change at the next redraw.
struct CatalogueItem : Definitions::CoreDefinition {
    CatalogueItem(std::string name, int price) : Price(price) { DisplayName = std::move(name); }
    int Price;
    bool Owned = false;
};

// Shows one CatalogueItem. Rows are pooled and filled again, so SetUI has to settle both the name
// and the price on each call and cannot count on a fresh row.
class CatalogueRow : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("Scenario.CatalogueRow")
    Platform::Ref<ResourceCostDisplayLabel> PriceLabel;

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override {
        GenericListItemUI::SetUI(target);
        // The list passes the general interface type. A target of another kind gives null here,
        // and the row keeps what the base class put in it.
        const auto* item = dynamic_cast<const CatalogueItem*>(target.get());
        if (!item) return;
        DisplayNameLabel->SetText(item->Owned ? item->DisplayName + " (owned)" : item->DisplayName);
        // Hidden and not set to 0, so a bought Lamp reads "Lamp (owned)" with an empty price.
        if (item->Owned) PriceLabel->Hide();
        else PriceLabel->Set(Inventory::ResourceType::Currency, item->Price);
    }
};

// The view: pick an item from the list, buy it after a confirmation.
class CatalogueView : public ScreenView, public IRequireConfirmation {
public:
    IDLE_TYPE_NAME("Scenario.CatalogueView")

    Platform::Ref<GenericDisplayListUI> List;
    Platform::Ref<Platform::Label> SelectedLabel;
    Platform::Ref<Platform::Label> WalletLabel;
    std::vector<std::shared_ptr<CatalogueItem>> Items;
    // The view's own purse, separate from the game's inventory; a confirmed purchase takes from
    // it.
    int Gold = 1000;

    // Filling the labels and rows on each opening makes the view show the present Gold and Items.
    void Open(const ViewData& data) override {
        ScreenView::Open(data);
        Redraw();
    }
    // Only asks the question and takes no gold. Passing `this` makes the view the receiver of the
    // answer, through OnConfirmation or OnCancellation. Gold is not compared here, so the dialog
    // opens for the Rug at 1500 with 1000 in the purse, and the comparison is left to
    // OnConfirmation.
    void Buy() {
        auto item = _selected.lock();
        if (!item || item->Owned) return;
        // The price is formatted plainly here, as 1500, while the row's price label groups its
        // digits, as 1,500; the test expects both forms.
        ViewManager::OpenPopup<ConfirmationPopup>(ViewData(ConfirmationWindowData{
            "Buy", fmt::format("Buy {0} for <sprite index=[0]> {1}?", item->DisplayName, item->Price), nullptr, "Yes",
            "No", this}));
    }
    // Completes the purchase that Buy asked about. For the Lamp, 1000 covers 150, so Gold becomes
    // 850 and the item is marked as owned. For the Rug, 1000 is less than 1500 and nothing
    // changes.
    void OnConfirmation() override {
        auto item = _selected.lock();
        // The price is taken again now; the button is not the only guard.
        if (!item || item->Owned || Gold < item->Price) return;
        Gold -= item->Price;
        item->Owned = true;
        // Redrawing sets the list again, which may run the selection callback and change
        // _selected. The local `item` still holds what was bought, and that is what the reward
        // popup gets.
        Redraw();
        ViewManager::OpenPopup<RewardUIPopup>(ViewData(RewardPopupUIData{item, std::nullopt}));
    }
    // Nothing to undo, as Buy has not taken any gold.
    void OnCancellation() override {}

private:
    void Redraw() {
        WalletLabel->SetText(fmt::format("Gold: {0}", Gold));
        // The callback is the one place that sets _selected. It also runs for the first row on
        // opening, which is how the Lamp is selected without a tap. It captures `this`, which
        // holds because BuildCatalogueView puts the list and the view on the same object.
        List->SetList(Items, true, std::function<void(const std::shared_ptr<CatalogueItem>&)>([this](const auto& item) {
                          _selected = item;
                          SelectedLabel->SetText(item->DisplayName);
                      }));
    }
    // Weak, so the selection does not keep alive an item that has left Items. Buy and
    // OnConfirmation lock it and return on null, which also covers the case of nothing selected.
    std::weak_ptr<CatalogueItem> _selected;
};

// Gives the object a box of fixed size, adding a RectTransform if it has none. One point serves as
// both anchors, so the box does not stretch with its parent: anchor {0.5, 0.95} with size {600,
// 80} stays 600 by 80, centred at half the parent's width and 95% of its height.
RectTransform* Place(GameObject* object, Platform::Vector2 anchor, Platform::Vector2 size, Platform::Vector2 position) {
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) rect = object->AddComponent<RectTransform>();
    rect->Setup(anchor, anchor, {0.5f, 0.5f}, size, position);
    return rect;
}

GameObject* Stretched(const std::string& name, GameObject* parent) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Stretch();
    return object;
}

Platform::Label* TextAt(const std::string& name, GameObject* parent, Platform::Vector2 anchor,
                        Platform::Vector2 position, const std::string& text = "") {
    auto* object = GameObject::Create(name, parent);
    Place(object, anchor, {600, 80}, position);
    auto* label = object->AddComponent<Platform::Label>();
    // Lets clicks pass through the text, so a row's name and price do not keep them from the row's
    // button.
    label->RaycastTarget = false;
    label->SetText(text);
    return label;
}

Platform::Button* ButtonAt(const std::string& name, GameObject* parent, Platform::Vector2 anchor,
                           Platform::Vector2 position, const std::string& text) {
    auto* object = GameObject::Create(name, parent);
    Place(object, anchor, {300, 120}, position);
    // Gives hit testing a graphic across the button's whole rectangle.
    object->AddComponent<Platform::Image>();
    auto* button = object->AddComponent<Platform::Button>();
    auto* label = Stretched("Label", object)->AddComponent<Platform::Label>();
    label->SetText(text);
    return button;
}

// Handed to the list as its prefab function, to be called with the parent for a new row. RowTexts
// finds the labels by the child names "Name" and "Price", so renaming them here breaks it.
GameObject* BuildCatalogueRow(GameObject* parent) {
    auto* row = GameObject::Create("Row", parent);
    Place(row, {0, 1}, {900, 150}, {0, 0});
    row->AddComponent<Platform::Image>();
    row->AddComponent<Platform::Button>();
    auto* component = row->AddComponent<CatalogueRow>();
    component->DisplayNameLabel = TextAt("Name", row, {0.3f, 0.5f}, {0, 0});
    auto* price = TextAt("Price", row, {0.8f, 0.5f}, {0, 0});
    // Sits on the same object as the label, so the text it writes is what RowTexts reads under
    // "Price".
    component->PriceLabel = price->GetGameObject()->AddComponent<ResourceCostDisplayLabel>();
    component->Selected = Stretched("Selected", row);
    return row;
}

// The components sit on the outer object and what the player sees lies under Root, the path the
// test asks about to tell whether the view is open.
CatalogueView* BuildCatalogueView(GameObject* canvas) {
    auto* object = Stretched("CatalogueView", canvas);
    auto* root = Stretched("Root", object);
    root->AddComponent<Platform::Image>()->Color = {0.2f, 0.2f, 0.2f, 1};
    auto* view = object->AddComponent<CatalogueView>();
    view->WalletLabel = TextAt("Wallet", root, {0.5f, 0.95f}, {0, 0});
    view->SelectedLabel = TextAt("Selected", root, {0.5f, 0.9f}, {0, 0});
    auto* content = GameObject::Create("Items", root);
    Place(content, {0.5f, 0.6f}, {900, 600}, {0, 0});
    auto* layout = content->AddComponent<Platform::VerticalLayoutGroup>();
    layout->Spacing = 20;
    auto* list = object->AddComponent<GenericDisplayListUI>();
    list->ItemParent = content->GetComponent<RectTransform>();
    list->GenericListItemUIPrefab = BuildCatalogueRow;
    view->List = list;
    // The handler keeps a Ref and tests it before use, so a click that comes after the view is
    // destroyed does nothing.
    Platform::Ref<CatalogueView> self(view);
    ButtonAt("BuyButton", root, {0.3f, 0.1f}, {0, 0}, "Buy")->onClick.AddPersistentListener([self] {
        if (self) self->Buy();
    });
    auto* accessor = object->AddComponent<ViewAccessor>();
    Platform::Ref<ViewAccessor> closer(accessor);
    ButtonAt("CloseButton", root, {0.7f, 0.1f}, {0, 0}, "Close")->onClick.AddPersistentListener([closer] {
        if (closer) closer->Close();
    });
    // Against the starting 1000 gold the Lamp and the Clock can be bought and the Rug cannot,
    // which gives the test both outcomes.
    view->Items = {std::make_shared<CatalogueItem>("Lamp", 150), std::make_shared<CatalogueItem>("Rug", 1500),
                   std::make_shared<CatalogueItem>("Clock", 700)};
    return view;
}

// The scene as the editor would hold it.
void BuildCatalogueScene(Platform::Scene&) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* hud = Stretched("Hud", canvas);
    // Order matters: the popups are created after the view and so lie over it. The test relies on
    // the open dialog taking clicks meant for the rows.
    BuildCatalogueView(canvas);
    DialogTemplates::BuildConfirmationPopup(canvas);
    DialogTemplates::BuildRewardUIPopup(canvas);
    auto* accessor = hud->AddComponent<ViewAccessor>();
    Platform::Ref<ViewAccessor> opener(accessor);
    // The view is looked up at the click and not while the scene is being built, when it may not
    // be registered yet.
    ButtonAt("ShopButton", hud, {0.5f, 0.05f}, {0, 0}, "Shop")->onClick.AddPersistentListener([opener] {
        if (opener) opener->OpenView(ViewManager::AccessView<CatalogueView>());
    });
}

class UiCatalogueScene : public TestSupport::CodeSceneFixture {
protected:
    UiCatalogueScene() : CodeSceneFixture("Catalogue", BuildCatalogueScene) {}
    // Gives "name | price" for each active row; inactive children are skipped, since a pool can
    // keep spare rows under the same parent.
    static std::vector<std::string> RowTexts() {
        std::vector<std::string> out;
        for (auto* row : UiDriver::Find("Canvas/CatalogueView/Root/Items")->Children())
            if (row->ActiveSelf())
                out.push_back(UiDriver::LabelText(row->Find("Name")) + " | " + UiDriver::LabelText(row->Find("Price")));
        return out;
    }
    // Counts inactive children too, unlike RowTexts, so the two agree only while the active rows
    // come first.
    static GameObject* Row(int i) { return UiDriver::Find("Canvas/CatalogueView/Root/Items")->GetChild(i); }
};

}  // namespace

// One session whose state carries on from step to step: the Rug is declined at 1000 gold, then the
// Lamp is bought and 850 remain. Moving a step changes the texts expected after it.
TEST_F(UiCatalogueScene, BrowsingAndBuyingChangesWhatTheLabelsShow) {
    EXPECT_FALSE(UiDriver::IsVisible("Canvas/CatalogueView/Root")) << "registration starts every element closed";
    EXPECT_FALSE(UiDriver::IsVisible("Canvas/ConfirmationPopup/Root"));

    ASSERT_TRUE(Tap("Canvas/Hud/ShopButton"));
    EXPECT_TRUE(UiDriver::IsVisible("Canvas/CatalogueView/Root"));
    EXPECT_EQ(UiDriver::LabelText("Canvas/CatalogueView/Root/Wallet"), "Gold: 1000");
    EXPECT_EQ(RowTexts(),
              (std::vector<std::string>{"Lamp | [sprite 0] 150", "Rug | [sprite 0] 1,500", "Clock | [sprite 0] 700"}));
    EXPECT_EQ(UiDriver::LabelText("Canvas/CatalogueView/Root/Selected"), "Lamp")
        << "the first row is selected on opening";

    // The rows share one name, so the object itself is clicked; a path could not tell them apart.
    ASSERT_TRUE(UiDriver::Click(Row(1)));
    Step();
    EXPECT_EQ(UiDriver::LabelText("Canvas/CatalogueView/Root/Selected"), "Rug");

    ASSERT_TRUE(Tap("Canvas/CatalogueView/Root/BuyButton"));
    EXPECT_TRUE(UiDriver::IsVisible("Canvas/ConfirmationPopup/Root"));
    EXPECT_EQ(UiDriver::LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"), "Buy Rug for [sprite 0] 1500?");
    EXPECT_FALSE(UiDriver::Click(Row(2))) << "the dialog covers the list";

    Tap("Canvas/ConfirmationPopup/Root/Panel/CancelButton");
    EXPECT_FALSE(UiDriver::IsVisible("Canvas/ConfirmationPopup/Root"));
    EXPECT_EQ(UiDriver::LabelText("Canvas/CatalogueView/Root/Wallet"), "Gold: 1000") << "declining changes nothing";

    // Answering the dialog raises a guard against stray taps, and until it lowers the click on the
    // next row could be refused.
    TestSupport::WaitOutTapGuard();
    ASSERT_TRUE(UiDriver::Click(Row(0)));
    ASSERT_TRUE(Tap("Canvas/CatalogueView/Root/BuyButton"));
    Tap("Canvas/ConfirmationPopup/Root/Panel/ConfirmButton");
    EXPECT_FALSE(UiDriver::IsVisible("Canvas/ConfirmationPopup/Root"));
    EXPECT_EQ(UiDriver::LabelText("Canvas/CatalogueView/Root/Wallet"), "Gold: 850");
    EXPECT_EQ(RowTexts(),
              (std::vector<std::string>{"Lamp (owned) | ", "Rug | [sprite 0] 1,500", "Clock | [sprite 0] 700"}));

    // The purchase is shown in the reward popup; its slot fades in, then a tap anywhere closes it.
    EXPECT_TRUE(UiDriver::IsVisible("Canvas/RewardUIPopup/Root"));
    GameObject* slot = UiDriver::Find("Canvas/RewardUIPopup/Root/Panel/Slots/RewardSlot");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(UiDriver::LabelText(slot->Find("Label")), "Lamp");
    EXPECT_FALSE(UiDriver::IsVisible(slot));
    // The slot can be found at once but does not count as visible until it has faded in; 1.1
    // seconds is enough for that.
    Platform::Runtime::Current().StepSeconds(1.1);
    EXPECT_TRUE(UiDriver::IsVisible(slot));
    Tap("Canvas/RewardUIPopup/Root/Panel/Slots");
    EXPECT_FALSE(UiDriver::IsVisible("Canvas/RewardUIPopup/Root"));

    Tap("Canvas/CatalogueView/Root/CloseButton");
    EXPECT_FALSE(UiDriver::IsVisible("Canvas/CatalogueView/Root"));
    // The dialogs and the view must have left the stack as they closed; one that was merely hidden
    // would still be on it.
    EXPECT_TRUE(ViewManager::Stack().empty());
}
