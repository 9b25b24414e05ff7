/*
 * Fills a display list with small models and checks how it reuses, selects, refreshes and centres
 * its rows. SetList takes the models, whether to select the first one, and an optional click
 * callback; rows come from a factory function and return to a pool when the list is drawn again.
 * The fixture places the list's row parent inside a scroll rect, so the same setup serves the
 * centring test. Helpers read the result back from the scene: texts and selection in sibling
 * order, or the tracked row that shows a given name.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/definitions/core_definition.h"
#include "game/screen_manager/element_test_support.h"
#include "game/ui/generic_display_list_ui.h"
#include "game/ui/generic_list_item_ui.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/vertical_layout_group.h"

using namespace UI;
using ElementTestSupport::MakeCanvas;
using ElementTestSupport::MakeRect;

namespace {

// The smallest model a list accepts. Two entries with the same name are still different models,
// which the centring test relies on.
struct Entry : ICanDisplayInList {
    explicit Entry(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

// Collects names in the order in which rows are refreshed. It is shared between tests, so SetUp
// clears it.
std::vector<std::string> Refreshed;

// A row as the screens write them: it shows its model's name and a "sale" badge only for some.
class NameRow : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("Tests.NameRow")
    Platform::Ref<Platform::GameObject> Badge;

    using GenericListItemUI::SetUI;
    // Declaring SetUI here would hide any other base overloads of that name, which the using
    // declaration above prevents. The base version runs first, and the row then adds its own label
    // and badge.
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override {
        GenericListItemUI::SetUI(target);
        // The model may be either kind, and a failed cast gives null. With no model both casts are
        // null, so the label becomes empty and the badge is hidden.
        const auto* entry = dynamic_cast<const Entry*>(target.get());
        const auto* definition = dynamic_cast<const Definitions::CoreDefinition*>(target.get());
        if (DisplayNameLabel)
            DisplayNameLabel->SetText(entry ? entry->Name : definition ? definition->DisplayName : "");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "Sale lamp" gives 0, "Plain chair" gives npos. SetActive runs in both cases, which
        // is what takes the badge off a reused row.
        if (Badge) Badge->SetActive(entry && entry->Name.rfind("Sale", 0) == 0);
    }
    // Only entries are logged; a row showing a definition refreshes without leaving a trace.
    void Refresh() override {
        if (const auto* entry = dynamic_cast<const Entry*>(Target.get())) Refreshed.push_back(entry->Name);
    }
};

Platform::GameObject* BuildRow(Platform::GameObject* parent, bool withButton) {
    auto* row = MakeRect("Row", parent);
    row->GetComponent<Platform::RectTransform>()->Setup({0, 1}, {0, 1}, {0.5f, 0.5f}, {400, 100}, {0, 0});
    row->AddComponent<Platform::Image>();
    // Without a Button the row still displays its model but does not react to clicks.
    if (withButton) row->AddComponent<Platform::Button>();
    // The row's references are filled in by hand, since the component cannot know the children
    // made here. The "Name" child must keep its name, because the fixture's helpers find the label
    // by it.
    auto* component = row->AddComponent<NameRow>();
    component->DisplayImage = row->GetComponent<Platform::Image>();
    component->DisplayNameLabel = MakeRect("Name", row)->AddComponent<Platform::Label>();
    component->Selected = MakeRect("Selected", row);
    component->Badge = MakeRect("Badge", row);
    return row;
}

class GenericDisplayListUITest : public ElementTestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Refreshed.clear();
        canvas = MakeCanvas();
        auto* scrollObject = MakeRect("Scroll", canvas);
        auto* scrollRect = scrollObject->GetComponent<Platform::RectTransform>();
        scrollRect->Setup({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0});
        scroll = scrollObject->AddComponent<Platform::ScrollRect>();
        scroll->Horizontal = false;
        auto* content = Platform::GameObject::Create("Content", scrollObject);
        auto* contentRect = content->AddComponent<Platform::RectTransform>();
        // The content is set up 1000 high inside a scroll rect 300 high, so there is a range to
        // scroll through.
        contentRect->Setup({0, 1}, {1, 1}, {0.5f, 1}, {0, 1000}, {0, 0});
        content->AddComponent<Platform::VerticalLayoutGroup>();
        scroll->Content = contentRect;
        auto* listObject = MakeRect("List", canvas);
        list = listObject->AddComponent<GenericDisplayListUI>();
        // Rows are created under the very rect that the scroll rect moves. Centring a row thus
        // means shifting this parent.
        list->ItemParent = contentRect;
        list->ScrollRect = scroll;
        // The flag is read each time a row is built, not when the factory is assigned. Rows that
        // already exist keep the button they have or lack.
        list->GenericListItemUIPrefab = [this](Platform::GameObject* parent) { return BuildRow(parent, withButton); };
    }

    static std::vector<std::shared_ptr<Entry>> Entries(std::initializer_list<const char*> names) {
        std::vector<std::shared_ptr<Entry>> out;
        for (const char* n : names) out.push_back(std::make_shared<Entry>(n));
        return out;
    }
    // What the shown rows display, in sibling order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        // Returned rows stay under the parent as inactive children, so they have to be skipped.
        // ActiveSelf looks at the row's own switch, which keeps this usable while a parent is
        // hidden.
        for (auto* child : list->ItemParent->GetGameObject()->Children())
            if (child->ActiveSelf()) out.push_back(Platform::UiDriver::LabelText(child->Find("Name")));
        return out;
    }
    // Walks the children exactly as Shown does, so position i in both results belongs to the same
    // row.
    std::vector<bool> Selection() const {
        std::vector<bool> out;
        for (auto* child : list->ItemParent->GetGameObject()->Children())
            if (child->ActiveSelf()) out.push_back(child->GetComponent<NameRow>()->IsSelected());
        return out;
    }
    // Searches the tracked rows and not all children, so a pooled row with an old text is not
    // mistaken for a shown one. The cast holds because BuildRow puts a NameRow on its rows. Null
    // means that no row shows the name.
    NameRow* RowShowing(const std::string& name) const {
        for (auto* row : list->Tracked())
            if (Platform::UiDriver::LabelText(row->GetGameObject()->Find("Name")) == name)
                return static_cast<NameRow*>(row);
        return nullptr;
    }

    Platform::GameObject* canvas = nullptr;
    Platform::ScrollRect* scroll = nullptr;
    GenericDisplayListUI* list = nullptr;
    bool withButton = true;
};

}  // namespace

// Drawing the same three models twice must not build a fourth row, with or without click listeners
// to attach and remove.
TEST_F(GenericDisplayListUITest, RedrawingReusesThePooledRowsInListOrder) {
    const auto entries = Entries({"Ash", "Birch", "Cedar"});
    for (bool withCallback : {false, true}) {
        SCOPED_TRACE(withCallback ? "with a click callback" : "without a click callback");
        std::function<void(const std::shared_ptr<Entry>&)> callback;
        if (withCallback) callback = [](const std::shared_ptr<Entry>&) {};
        list->SetList(entries, false, callback);
        const auto firstRows = list->Tracked();
        list->SetList(entries, false, callback);
        const auto secondRows = list->Tracked();
        // Compared as sets because the pool may hand the same rows out in a different order. The
        // order the player sees is checked separately through Shown.
        EXPECT_EQ(std::set<GenericListItemUI*>(firstRows.begin(), firstRows.end()),
                  std::set<GenericListItemUI*>(secondRows.begin(), secondRows.end()));
        EXPECT_EQ(list->PrefabListCount(), 3);
        EXPECT_EQ(list->ItemParent->GetGameObject()->ChildCount(), 3);
        EXPECT_EQ(Shown(), (std::vector<std::string>{"Ash", "Birch", "Cedar"}));
    }
}

// The first list gives its rows a picture, a highlight and a badge. The second gives them models
// that have none of these, so whatever is left over would come from the earlier models.
TEST_F(GenericDisplayListUITest, AReusedRowKeepsNothingOfItsPreviousModel) {
    auto definition = std::make_shared<Definitions::CoreDefinition>();
    definition->DisplayName = "Oak table";
    auto picture = std::make_shared<Platform::Sprite>();
    picture->Name = "OakTable";
    definition->DisplaySprite = picture;
    // The vector is of the interface type, so a definition and an entry can share one list.
    std::vector<std::shared_ptr<ICanDisplayInList>> first = {definition, std::make_shared<Entry>("Sale lamp")};
    list->SetList(first, true, std::function<void(const std::shared_ptr<ICanDisplayInList>&)>([](const auto&) {}));
    ASSERT_NE(RowShowing("Oak table"), nullptr);
    EXPECT_EQ(RowShowing("Oak table")->DisplayImage->GetSprite(), picture);
    EXPECT_TRUE(RowShowing("Oak table")->IsSelected());
    EXPECT_TRUE(RowShowing("Sale lamp")->Badge->ActiveSelf());

    list->SetList(Entries({"Plain chair", "Stool"}), false, {});
    for (const char* name : {"Plain chair", "Stool"}) {
        SCOPED_TRACE(name);
        NameRow* row = RowShowing(name);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->IsSelected());
        EXPECT_FALSE(row->Badge->ActiveSelf());
        EXPECT_FALSE(row->DisplayImage->HasSprite());
    }
    // Two models before and two after, so the count stays at two when the rows are reused.
    EXPECT_EQ(list->PrefabListCount(), 2);
}

TEST_F(GenericDisplayListUITest, AnEmptyListHidesEveryRow) {
    list->SetList(Entries({"Ash", "Birch"}), false, {});
    // Asks for the first element to be selected although there is none, which must simply select
    // nothing.
    list->SetList(std::vector<std::shared_ptr<Entry>>{}, true, {});
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(list->PrefabListCount(), 0);
    EXPECT_EQ(list->ItemParent->GetGameObject()->ChildCount(), 2) << "returned rows stay as hidden children";
}

// The first callback comes from SetList itself and not from a click, so it also arrives for rows
// that have no button. The later click on "Cedar" adds a second call only when there is a button
// to press.
TEST_F(GenericDisplayListUITest, SelectFirstCallsBackOnceWithTheFirstElementBeforeAnyClick) {
    for (bool button : {true, false}) {
        SCOPED_TRACE(button ? "rows with a button" : "rows without a button");
        // Tears the scene down and builds it anew, so that the second round does not find pooled
        // rows that already have a button. The flag is set before any row is built.
        ResetEverything();
        withButton = button;
        SetUp();
        std::vector<std::string> calls;
        list->SetList(
            Entries({"Ash", "Birch", "Cedar"}), true,
            std::function<void(const std::shared_ptr<Entry>&)>([&](const auto& e) { calls.push_back(e->Name); }));
        EXPECT_EQ(calls, (std::vector<std::string>{"Ash"}));
        EXPECT_EQ(Selection(), (std::vector<bool>{true, false, false}));
        Platform::UiDriver::Click(RowShowing("Cedar")->GetGameObject(), Platform::ClickMode::Direct);
        EXPECT_EQ(calls, button ? (std::vector<std::string>{"Ash", "Cedar"}) : (std::vector<std::string>{"Ash"}));
    }
}

// Until the first click nothing is selected, because the list was filled without selecting its
// first element. Each click moves the single highlight to the clicked row.
TEST_F(GenericDisplayListUITest, ClickingARowCallsBackAndMovesTheSelectionToIt) {
    std::vector<std::string> calls;
    list->SetList(Entries({"Ash", "Birch", "Cedar"}), false,
                  std::function<void(const std::shared_ptr<Entry>&)>([&](const auto& e) { calls.push_back(e->Name); }));
    EXPECT_EQ(Selection(), (std::vector<bool>{false, false, false}));
    auto* birch = RowShowing("Birch")->GetGameObject();
    Platform::UiDriver::Click(birch, Platform::ClickMode::Direct);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false}));
    // A second click on the selected row calls back again and leaves it selected; selection is not
    // a toggle.
    Platform::UiDriver::Click(birch, Platform::ClickMode::Direct);
    EXPECT_EQ(calls, (std::vector<std::string>{"Birch", "Birch"}));
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false}));
    Platform::UiDriver::Click(RowShowing("Ash")->GetGameObject(), Platform::ClickMode::Direct);
    EXPECT_EQ(Selection(), (std::vector<bool>{true, false, false}));
}

TEST_F(GenericDisplayListUITest, ACallbackThatRefillsTheListLeavesTheHighlightOnTheClickedModel) {
    auto entries = Entries({"Ash", "Birch", "Cedar"});
    // Declared before it is assigned because the function passes itself to SetList again. It is
    // captured by reference, so it has to live as long as the rows may be clicked.
    std::function<void(const std::shared_ptr<Entry>&)> refill;
    // As a screen does on a tap: the list is redrawn in a new order, the tapped entry now first.
    refill = [&](const std::shared_ptr<Entry>& tapped) {
        std::vector<std::shared_ptr<Entry>> reordered{tapped};
        for (const auto& e : entries)
            if (e != tapped) reordered.push_back(e);
        list->SetList(reordered, false, refill);
    };
    list->SetList(entries, false, refill);
    // "Cedar" is clicked at position 2, and the callback redraws the list as Cedar, Ash, Birch.
    // The highlight must end at position 0, where that model now is, and not stay with the
    // position or the row that was pressed.
    ASSERT_TRUE(Platform::UiDriver::Click(RowShowing("Cedar")->GetGameObject(), Platform::ClickMode::Direct));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Cedar", "Ash", "Birch"}));
    EXPECT_EQ(Selection(), (std::vector<bool>{true, false, false}));

    // The same with the callback dropping the tapped entry: nothing shows it, nothing is highlighted.
    auto drop = std::function<void(const std::shared_ptr<Entry>&)>([&](const std::shared_ptr<Entry>& tapped) {
        // Pointers are compared, so exactly the tapped model goes. The redraw that follows passes
        // no callback.
        std::erase(entries, tapped);
        list->SetList(entries, false, {});
    });
    list->SetList(entries, false, drop);
    ASSERT_TRUE(Platform::UiDriver::Click(RowShowing("Ash")->GetGameObject(), Platform::ClickMode::Direct));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Birch", "Cedar"}));
    EXPECT_EQ(Selection(), (std::vector<bool>{false, false}));
}

// Three redraws of two models would leave six stray objects if the unusable ones were kept. None
// may stay under the parent or be tracked, and the log must say why the list is empty.
TEST_F(GenericDisplayListUITest, ARowTemplateWithoutItsRowComponentLeavesNothingBehind) {
    list->GenericListItemUIPrefab = [](Platform::GameObject* parent) { return MakeRect("NotARow", parent); };
    // Has to exist before the list is filled, so that the error is raised while the log is being
    // captured.
    Platform::LogCapture log;
    for (int i = 0; i < 3; ++i) list->SetList(Entries({"Ash", "Birch"}), false, {});
    Step();
    EXPECT_TRUE(list->ItemParent->GetGameObject()->Children().empty());
    EXPECT_TRUE(list->Tracked().empty());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "carries no list row component"));
}

TEST_F(GenericDisplayListUITest, AReturnedRowDropsItsRunTimeListenerAndKeepsTheScenesBinding) {
    int sceneBound = 0;
    std::vector<std::string> calls;
    list->SetList(Entries({"Ash"}), false, std::function<void(const std::shared_ptr<Entry>&)>([&](const auto& e) {
                      calls.push_back("old " + e->Name);
                  }));
    auto* row = list->Tracked().front()->GetGameObject();
    // This listener is persistent, like one bound in the scene, and is added to the row while it
    // is in use. It must outlast the return to the pool, unlike the click listener that SetList
    // added.
    row->GetComponent<Platform::Button>()->onClick.AddPersistentListener([&] { ++sceneBound; });
    list->SetList(Entries({"Birch"}), false, std::function<void(const std::shared_ptr<Entry>&)>([&](const auto& e) {
                      calls.push_back("new " + e->Name);
                  }));
    // Stops the test unless the same row was handed out again; on a new row the checks below would
    // say nothing about old listeners.
    ASSERT_EQ(list->Tracked().front()->GetGameObject(), row);
    Platform::UiDriver::Click(row, Platform::ClickMode::Direct);
    // One click reaches the new callback and the persistent listener once each. A listener left
    // from the first list would add an "old" entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"new Birch"}));
    EXPECT_EQ(sceneBound, 1);
}

// The count drops from three to two right after the destruction, with no step in between. The next
// list of three must then build a replacement and not hand out the destroyed row.
TEST_F(GenericDisplayListUITest, ARowDestroyedFromOutsideIsNoLongerCounted) {
    list->SetList(Entries({"Ash", "Birch", "Cedar"}), false, {});
    Platform::Destroy(RowShowing("Birch")->GetGameObject());
    EXPECT_EQ(list->PrefabListCount(), 2);
    list->SetList(Entries({"Deal", "Elm", "Fir"}), false, {});
    EXPECT_EQ(list->PrefabListCount(), 3);
    EXPECT_EQ(list->Tracked().size(), 3u);
}

TEST_F(GenericDisplayListUITest, RefreshAndClearWorkOnTheListsOwnRowsEvenWhileItIsHidden) {
    list->SetList(Entries({"Ash", "Birch"}), false, {});
    list->RefreshList();
    EXPECT_EQ(Refreshed, (std::vector<std::string>{"Ash", "Birch"}));
    // Hiding the scroll object makes its rows inactive in the hierarchy while their own switches
    // stay as they were. The list must go on recognising its rows, or each redraw would add two
    // more.
    scroll->GetGameObject()->SetActive(false);
    list->SetList(Entries({"Cedar", "Deal"}), false, {});
    list->SetList(Entries({"Elm", "Fir"}), false, {});
    EXPECT_EQ(list->ItemParent->GetGameObject()->ChildCount(), 2) << "no duplicate rows under a hidden list";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Elm", "Fir"}));
    // Drops the names from the first refresh, so that the next comparison covers the hidden list
    // alone.
    Refreshed.clear();
    list->RefreshList();
    EXPECT_EQ(Refreshed, (std::vector<std::string>{"Elm", "Fir"}));
}

// Ten rows are more than the view can hold, so a row in the middle of the list has room to be
// centred, while the first one is stopped by the edge.
TEST_F(GenericDisplayListUITest, SelectAndCenterBringsTheMatchingRowToTheMiddleOfTheView) {
    std::vector<std::shared_ptr<Entry>> entries;
    for (int i = 0; i < 10; ++i) entries.push_back(std::make_shared<Entry>("Row " + std::to_string(i)));
    list->SetList(entries, false, {});
    auto* content = scroll->Content;
    const Platform::Vector3 before = content->LocalPosition();

    // Has the same text as the sixth entry but another address, so it shows that rows are matched
    // by identity and not by content.
    Entry stranger("Row 5");
    list->SelectAndCenterObject(&stranger);
    EXPECT_EQ(content->LocalPosition(), before) << "an equal-looking model that no row shows matches nothing";
    EXPECT_EQ(Selection(), std::vector<bool>(10, false));

    // Looks the row up and measures it on each call, because its world position changes whenever
    // the content is scrolled. The view's centre can be taken once, as the scroll rect itself
    // stays put.
    auto centreOf = [&](int i) {
        auto* rect = RowShowing("Row " + std::to_string(i))->GetGameObject()->GetComponent<Platform::RectTransform>();
        return rect->WorldRect().Center().y;
    };
    const float viewCentre = scroll->GetGameObject()->GetComponent<Platform::RectTransform>()->WorldRect().Center().y;
    list->SelectAndCenterObject(entries[5].get());
    EXPECT_TRUE(RowShowing("Row 5")->IsSelected());
    EXPECT_NEAR(centreOf(5), viewCentre, 0.5f);
    // The second call starts from a scrolled position. An offset computed as if the content were
    // at its start would move the row away again.
    list->SelectAndCenterObject(entries[5].get());
    EXPECT_NEAR(centreOf(5), viewCentre, 0.5f) << "centring again keeps the row in place";

    // Centring the first row would pull the content's top edge below the top of the view. The
    // scroll stops at the edge, so the two upper bounds meet and the row ends above the middle.
    list->SelectAndCenterObject(entries[0].get());
    // Unlike a click, this call adds a selection without clearing the others, so "Row 5" stays
    // highlighted.
    EXPECT_TRUE(RowShowing("Row 5")->IsSelected()) << "other rows keep their selection";
    const auto view = scroll->ViewBounds();
    const auto bounds = scroll->ContentBounds();
    EXPECT_NEAR(bounds.YMax(), view.YMax(), 0.5f) << "the first row cannot go below the top of the range";
}
