/*
 * Checks the static view manager: which elements it registers, how it keeps the stack of views,
 * and how look-ups by type and by name behave. Each recording class logs its Open and Close after
 * the base call, so a case can compare the exact sequence of calls, the stack from bottom to top
 * and the views left open. The fixture builds three views and one popup before starting the
 * manager, so that its first scan finds them. Later cases add, hide or destroy elements
 * afterwards, to test late registration and the removal of dead entries.
 */
#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screen_manager/element_test_support.h"
#include "game/screen_manager/popup.h"
#include "game/screen_manager/screen_view.h"
#include "game/screen_manager/view_accessor.h"
#include "game/screen_manager/view_manager.h"
#include "platform/runtime/scene.h"

using namespace ScreenManager;
using ElementTestSupport::MakeCanvas;
using ElementTestSupport::MakeElement;

namespace {

std::vector<std::string> Events;

// An open without a string in its data is logged as "-", which tells a reopening by the manager
// apart from a call that passed data on.
std::string Describe(const ViewData& data) {
    const auto* text = data.Last<std::string>();
    return text ? *text : "-";
}

// Wraps any element base and logs after the base method has returned. Hiding a root during
// initialisation leaves no entry, because it does not go through Close.
template <class Base>
class Recording : public Base {
public:
    void Open(const ViewData& data) override {
        Base::Open(data);
        Events.push_back(Short() + ".Open(" + Describe(data) + ")");
    }
    void Close() override {
        Base::Close();
        Events.push_back(Short() + ".Close");
    }
    // Keeps what follows the last dot, so "Tests.ViewA" becomes "ViewA". Without a dot, npos + 1
    // wraps to 0 and the whole name is returned.
    std::string Short() const {
        const std::string full(this->GetTypeFullName());
        return full.substr(full.rfind('.') + 1);
    }
};

class ViewA : public Recording<ScreenView> {
public:
    IDLE_TYPE_NAME("Tests.ViewA")
};
class ViewB : public Recording<ScreenView> {
public:
    IDLE_TYPE_NAME("Tests.ViewB")
};
class ViewC : public Recording<ScreenView> {
public:
    IDLE_TYPE_NAME("Tests.ViewC")
};
// Returns to the view it came from when it closes, as the premium shop does.
class ReturningView : public Recording<ScreenView> {
public:
    IDLE_TYPE_NAME("Tests.ReturningView")
    std::string ReturnTo;
    // Calls back into the manager while the manager may still be in the middle of closing this
    // view. With an empty ReturnTo it closes like the other views.
    void Close() override {
        Recording<ScreenView>::Close();
        if (!ReturnTo.empty()) ViewManager::OpenView(ReturnTo);
    }
};
class PopupP : public Recording<Popup> {
public:
    IDLE_TYPE_NAME("Tests.PopupP")
};
// Is also a PopupP by inheritance, so a look-up that accepted derived types could confuse the two.
class DerivedPopup : public PopupP {
public:
    IDLE_TYPE_NAME("Tests.DerivedPopup")
};
class PartX : public Recording<ScreenPart> {
public:
    IDLE_TYPE_NAME("Tests.PartX")
};
class PartY : public Recording<ScreenPart> {
public:
    IDLE_TYPE_NAME("Tests.PartY")
};

// Always built in the same storage, so a new one stands exactly where a destroyed one stood.
class ReusedView : public Recording<ScreenView> {
public:
    IDLE_TYPE_NAME("Tests.ReusedView")
    static void* operator new(std::size_t size) {
        // Throws instead of handing out the slot when the object does not fit or an earlier one
        // still lives there, so two objects never overlap.
        if (size > sizeof(Slot) || InUse) throw std::bad_alloc();
        InUse = true;
        return Slot;
    }
    // Only marks the slot as free; the next object made with new then gets the same address.
    static void operator delete(void*) { InUse = false; }

private:
    // The alignment suits any type without extended alignment, and the size is an upper limit that
    // operator new checks.
    alignas(std::max_align_t) static inline unsigned char Slot[4096];
    static inline bool InUse = false;
};

// Names run from the bottom of the stack to the top, so the last one is the top view.
std::vector<std::string> StackNames() {
    std::vector<std::string> names;
    for (auto* view : ViewManager::Stack()) names.emplace_back(view->GetTypeFullName());
    return names;
}

class ViewManagerTest : public ElementTestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Events.clear();
        canvas = MakeCanvas();
        a = MakeElement<ViewA>(canvas, "A");
        b = MakeElement<ViewB>(canvas, "B");
        c = MakeElement<ViewC>(canvas, "C");
        popup = MakeElement<PopupP>(canvas, "P");
        // Must come after the elements are made: this scan is what registers them, initialises
        // them and hides their roots.
        ViewManager::InitialiseManager();
    }
    // Stack [A, B] with B on top and open.
    void StackAB() {
        ViewManager::OpenView<ViewA>(ViewData());
        ViewManager::OpenView<ViewB>(ViewData());
        // Drops the entries of the setup, so a case sees only what its own action caused.
        Events.clear();
    }

    Platform::GameObject* canvas = nullptr;
    ViewA* a = nullptr;
    ViewB* b = nullptr;
    ViewC* c = nullptr;
    PopupP* popup = nullptr;
};

}  // namespace

TEST_F(ViewManagerTest, RegistrationListsTheActiveElementsAndStartsThemClosed) {
    EXPECT_EQ(ViewManager::ListedViews(), (std::vector<ScreenView*>{a, b, c}));
    EXPECT_EQ(ViewManager::ListedPopups(), (std::vector<Popup*>{popup}));
    for (UIElement* e : std::vector<UIElement*>{a, b, c, popup}) {
        EXPECT_TRUE(e->HasBeenInitialised());
        EXPECT_FALSE(e->IsOpen());
    }
    // Everything is registered already, so scanning again must change nothing.
    ViewManager::InitialiseViews();
    EXPECT_EQ(ViewManager::ListedViews().size(), 3u) << "a second scan adds no duplicates";
}

TEST_F(ViewManagerTest, StackOperationsFromTwoStackedViews) {
    // One action on the stack [A, B], with the expected log, the stack from bottom to top, and the
    // open flags in the order A, B, C.
    struct Case {
        const char* Name;
        std::function<void()> Act;
        std::vector<std::string> Events;
        std::vector<std::string> Stack;
        std::vector<bool> OpenABC;
    };
    // Opening by type and by name differ. By type, the stacked views are closed from the top down,
    // C opens, and the former top is closed once more, so ViewB.Close appears twice. By name, C
    // opens first and only the former top is closed. Closed views stay on the stack in both, which
    // lets CloseTopView reopen the one beneath. A view that is already on the stack is never
    // pushed twice: the views above it are popped, or it is redrawn in place if it is the top.
    const std::vector<Case> cases = {
        {"OpenView<C> closes the stack and pushes C",
         [] { ViewManager::OpenView<ViewC>(ViewData(std::string("data"))); },
         {"ViewB.Close", "ViewA.Close", "ViewC.Open(data)", "ViewB.Close"},
         {"Tests.ViewA", "Tests.ViewB", "Tests.ViewC"},
         {false, false, true}},
        {"CloseTopView reopens the view beneath without data",
         [] { ViewManager::CloseTopView(); },
         {"ViewB.Close", "ViewA.Open(-)"},
         {"Tests.ViewA"},
         {true, false, false}},
        {"CloseView of a deeper view takes it off the stack, so it never comes back, and reopens the top",
         [] { ViewManager::CloseView<ViewA>(); },
         {"ViewA.Close", "ViewB.Open(-)"},
         {"Tests.ViewB"},
         {false, true, false}},
        {"CloseView of the top pops it",
         [] { ViewManager::CloseView("Tests.ViewB"); },
         {"ViewB.Close", "ViewA.Open(-)"},
         {"Tests.ViewA"},
         {true, false, false}},
        {"CloseAll closes every listed view once, which empties the stack",
         [] { ViewManager::CloseAll(); },
         {"ViewA.Close", "ViewB.Close", "ViewC.Close"},
         {},
         {false, false, false}},
        {"OpenView by name leaves the views beneath the top alone",
         [] { ViewManager::OpenView("Tests.ViewC"); },
         {"ViewC.Open(-)", "ViewB.Close"},
         {"Tests.ViewA", "Tests.ViewB", "Tests.ViewC"},
         {false, false, true}},
        {"OpenPopup touches neither the stack nor the shown view",
         [] { ViewManager::OpenPopup<PopupP>(ViewData(std::string("p"))); },
         {"PopupP.Open(p)"},
         {"Tests.ViewA", "Tests.ViewB"},
         {false, true, false}},
        {"Opening the top view again redraws it and keeps it shown",
         [] { ViewManager::OpenView<ViewB>(ViewData(std::string("again"))); },
         {"ViewB.Open(again)"},
         {"Tests.ViewA", "Tests.ViewB"},
         {false, true, false}},
        {"Opening a deeper view pops to it",
         [] { ViewManager::OpenView<ViewA>(ViewData(std::string("back"))); },
         {"ViewB.Close", "ViewA.Open(back)"},
         {"Tests.ViewA"},
         {true, false, false}},
        {"Opening a deeper view by name pops to it",
         [] { ViewManager::OpenView("Tests.ViewA"); },
         {"ViewB.Close", "ViewA.Open(-)"},
         {"Tests.ViewA"},
         {true, false, false}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // All rows run inside one test, so the fixture has to be rebuilt by hand for each. SetUp
        // also renews the element pointers, which the reset leaves dangling; the actions
        // themselves use only the static manager.
        ResetEverything();
        SetUp();
        StackAB();
        test.Act();
        EXPECT_EQ(Events, test.Events);
        EXPECT_EQ(StackNames(), test.Stack);
        EXPECT_EQ((std::vector<bool>{a->IsOpen(), b->IsOpen(), c->IsOpen()}), test.OpenABC);
    }
}

TEST_F(ViewManagerTest, CloseTopViewOnShortStacks) {
    // An empty stack is a valid state in which closing the top does nothing.
    ViewManager::CloseTopView();
    EXPECT_TRUE(Events.empty());

    ViewManager::OpenView<ViewA>(ViewData());
    Events.clear();
    // With a single view on the stack there is none beneath to reopen, so only its Close is logged
    // and the top becomes null.
    ViewManager::CloseTopView();
    EXPECT_EQ(Events, (std::vector<std::string>{"ViewA.Close"}));
    EXPECT_EQ(ViewManager::GetTopView(), nullptr);
}

TEST_F(ViewManagerTest, ADestroyedTopIsDiscardedBeforeTheNextViewIsClosed) {
    ViewManager::OpenView<ViewA>(ViewData());
    ViewManager::OpenView<ViewB>(ViewData());
    ViewManager::OpenView<ViewC>(ViewData());
    // No frame is stepped, so the manager meets a view that was destroyed within the same frame.
    // It drops that entry without calling Close, closes B as the first live view, and reopens A.
    Platform::Destroy(c->GetGameObject());
    Events.clear();
    ViewManager::CloseTopView();
    EXPECT_EQ(Events, (std::vector<std::string>{"ViewB.Close", "ViewA.Open(-)"}));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Tests.ViewA"}));
}

TEST_F(ViewManagerTest, ACloseOverrideThatOpensAnotherViewDuringTheWalks) {
    auto* shop = MakeElement<ReturningView>(canvas, "Shop");
    ViewManager::InitialiseViews();
    shop->ReturnTo = "Tests.ViewA";
    ViewManager::OpenView<ViewA>(ViewData());
    ViewManager::OpenView<ReturningView>(ViewData());
    Events.clear();
    // The shop's Close logs its entry and then opens A by name. When it returns, the manager goes
    // on to reopen the view beneath, which is A again. That gives two Open entries, but A stands
    // on the stack only once.
    ViewManager::CloseTopView();
    EXPECT_EQ(Events, (std::vector<std::string>{"ReturningView.Close", "ViewA.Open(-)", "ViewA.Open(-)"}));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Tests.ViewA"}));
    EXPECT_TRUE(a->IsOpen());

    // Closing everything while the override pushes a view on the stack being walked.
    ViewManager::OpenView<ReturningView>(ViewData());
    Events.clear();
    // The shop's Close opens A in the middle of this walk, so the stack changes while it is being
    // emptied. It must still end up empty.
    ViewManager::CloseAll();
    EXPECT_TRUE(ViewManager::Stack().empty());
    EXPECT_FALSE(shop->IsOpen());
}

TEST_F(ViewManagerTest, TypedLookUpsMatchTheExactTypeAndNamedOnesOnlyRegisteredElements) {
    auto* derived = MakeElement<DerivedPopup>(canvas, "Derived");
    ViewManager::InitialiseViews();
    ViewManager::OpenPopup<DerivedPopup>(ViewData());
    EXPECT_TRUE(derived->IsOpen());
    EXPECT_FALSE(popup->IsOpen());
    // The derived popup would also pass as a PopupP, but the look-up compares the exact type and
    // returns the plain one.
    EXPECT_EQ(ViewManager::AccessPopup<PopupP>(), popup);
    EXPECT_EQ(ViewManager::AccessPopup("Tests.DerivedPopup"), derived);

    auto* late = MakeElement<ViewC>(canvas, "Unregistered");
    (void)late;
    EXPECT_EQ(ViewManager::AccessView("Tests.Nothing"), nullptr);
    // An unknown name opens nothing and pushes nothing.
    ViewManager::OpenView("Tests.Nothing");
    EXPECT_TRUE(ViewManager::Stack().empty());
}

TEST_F(ViewManagerTest, APopupInactiveAtTheScanIsRegisteredInitialisedAndOpenedInOneCall) {
    auto* holder = ElementTestSupport::MakeRect("Hidden", canvas);
    // The scan skips elements under an inactive parent, so the popup is still unknown to the
    // manager when the typed call needs it.
    holder->SetActive(false);
    auto* late = MakeElement<DerivedPopup>(holder, "Late");
    ViewManager::InitialiseViews();
    EXPECT_FALSE(late->HasBeenInitialised());
    holder->SetActive(true);
    ViewManager::OpenPopup<DerivedPopup>(ViewData(std::string("late")));
    EXPECT_TRUE(late->HasBeenInitialised());
    EXPECT_TRUE(late->IsOpen());
    // The log holds the open alone: registering the popup on the way hid it without calling its
    // Close.
    EXPECT_EQ(Events, (std::vector<std::string>{"DerivedPopup.Open(late)"}));
}

TEST_F(ViewManagerTest, LateFoundViewsAreHiddenBeforeTheyOpen) {
    auto* holder = ElementTestSupport::MakeRect("Hidden", canvas);
    holder->SetActive(false);
    auto* shop = MakeElement<ReturningView>(holder, "Shop");
    ViewManager::InitialiseViews();
    holder->SetActive(true);
    // The root of a newly made element is active, so the view would count as open if registration
    // did not hide it. Looking it up must not show it.
    EXPECT_EQ(ViewManager::AccessView<ReturningView>(), shop);
    EXPECT_TRUE(shop->HasBeenInitialised());
    EXPECT_FALSE(shop->IsOpen());
}

TEST_F(ViewManagerTest, MissingElementsWarn) {
    Platform::LogCapture capture;
    EXPECT_EQ(ViewManager::AccessPopup<DerivedPopup>(), nullptr);
    EXPECT_EQ(ViewManager::AccessView<ReturningView>(), nullptr);
    ViewManager::OpenPartView<PartX>();
    ViewManager::ClosePartView("Tests.PartX");
    const auto lines = capture.Lines();
    // Tests only the start of each line, since rfind with position 0 can match nowhere else. The
    // rest of a message may change without breaking the case.
    auto has = [&](const std::string& start) {
        for (const auto& line : lines)
            if (line.rfind(start, 0) == 0) return true;
        return false;
    };
    // One failed typed popup look-up is expected to write both this line and the next.
    EXPECT_TRUE(has("Cannot find popup of Tests.DerivedPopup"));
    EXPECT_TRUE(has("Could not find popup Tests.DerivedPopup"));
    EXPECT_TRUE(has("Cannot find view of Tests.ReturningView"));
    EXPECT_TRUE(has("Cannot find view of type Tests.PartX"));
    EXPECT_TRUE(has("Could not find partview of type Tests.PartX"));
}

TEST_F(ViewManagerTest, AfterASceneLoadDestroyedElementsAreGoneFromListsAndStack) {
    auto& scenes = Platform::Runtime::Current().Scenes();
    // The builder runs when the scene is loaded, so its view does not exist during the steps
    // before that.
    scenes.Register("Next", [](Platform::Scene&) {
        auto* next = MakeCanvas("NextCanvas");
        MakeElement<ViewC>(next, "NextC");
    });
    ViewManager::OpenView<ViewA>(ViewData());
    ViewManager::OpenView<ViewB>(ViewData());
    Platform::GameObject* persistent = MakeCanvas("Persistent");
    auto* kept = MakeElement<ReturningView>(persistent, "Kept");
    // Keeps this canvas and the view on it alive through the load, while the fixture's canvas is
    // destroyed with the old scene.
    scenes.MarkPersistent(persistent);
    ViewManager::InitialiseViews();
    ViewManager::OpenView<ReturningView>(ViewData());
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"Tests.ViewA", "Tests.ViewB", "Tests.ReturningView"}));

    scenes.LoadScene("Next");
    // A and B vanish from the stack together with their objects. The kept view stays and so
    // becomes the only entry and the top.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Tests.ReturningView"}));
    EXPECT_EQ(ViewManager::GetTopView(), kept);
    const auto listed = ViewManager::ListedViews();
    ASSERT_EQ(listed.size(), 2u);
    // The surviving view keeps its earlier place in the list and the view of the new scene is
    // added behind it.
    EXPECT_EQ(listed[0], kept);
    EXPECT_EQ(listed[1]->GetTypeFullName(), "Tests.ViewC");
    EXPECT_FALSE(listed[1]->IsOpen()) << "a scene load only registers, hidden";
    EXPECT_TRUE(ViewManager::ListedPopups().empty());
}

TEST_F(ViewManagerTest, AViewMadeWhereADestroyedOneStoodIsANewView) {
    auto* first = MakeElement<ReusedView>(canvas, "First");
    ViewManager::OpenView<ViewA>(ViewData());
    // This view was made after the scan, so the typed call registers it before opening it.
    ViewManager::OpenView<ReusedView>(ViewData());
    Platform::Destroy(first->GetGameObject());
    Step();  // its memory is freed and taken again below

    auto* second = MakeElement<ReusedView>(canvas, "Second");
    // The case depends on both objects having the same address. A manager that compared bare
    // addresses would take the second view for the first and treat it as already registered and
    // stacked.
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    ViewManager::OpenView<ReusedView>(ViewData());
    EXPECT_EQ(ViewManager::AccessView("Tests.ReusedView"), second);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Tests.ViewA", "Tests.ReusedView"}));
    EXPECT_TRUE(second->IsOpen());
    // The stack is [A, second], so closing the top must lead back to A, with no leftover entry of
    // the first view in between.
    ViewManager::CloseTopView();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Tests.ViewA"}));
    EXPECT_TRUE(a->IsOpen());
}

TEST_F(ViewManagerTest, PartViewsOpenTheirViewAndCloseTheOtherParts) {
    Platform::GameObject* root = a->GetGameObject()->GetChild(0);
    auto* x = MakeElement<PartX>(root, "X");
    auto* y = MakeElement<PartY>(root, "Y");
    a->partViews = {x, y};
    // SetUp has already initialised the view while its part list was empty. The manager is reset
    // and started again so that the two parts get linked.
    ViewManager::ResetForTests();
    ViewManager::InitialiseManager();
    Events.clear();

    // The view is not open yet, so it is opened first. Then every linked part is closed, including
    // the requested one, and finally that part is opened.
    ViewManager::OpenPartView<PartY>(ViewData(std::string("y-data")));
    EXPECT_EQ(Events, (std::vector<std::string>{"ViewA.Open(-)", "PartX.Close", "PartY.Close", "PartY.Open(-)"}));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Tests.ViewA"}));
    EXPECT_TRUE(y->IsOpen());
    EXPECT_EQ(ViewManager::AccessPartView<PartY>(), y);
    EXPECT_EQ(ViewManager::AccessPartView("Tests.PartX"), x);

    Events.clear();
    // The view is already on top and open, so it is not opened again; only the parts change.
    ViewManager::OpenPartView("Tests.PartX", ViewData(std::string("x-data")));
    EXPECT_EQ(Events, (std::vector<std::string>{"PartX.Close", "PartY.Close", "PartX.Open(-)"}));
    EXPECT_TRUE(x->IsOpen());
    EXPECT_FALSE(y->IsOpen());

    Events.clear();
    // The view closes before the part, and the other part, which is closed already, gets no
    // further call.
    ViewManager::ClosePartView<PartX>();
    EXPECT_EQ(Events, (std::vector<std::string>{"ViewA.Close", "PartX.Close"}));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{})) << "the closed view leaves the stack";
}

TEST_F(ViewManagerTest, ViewAccessorForwardsByTypeName) {
    auto* accessor = canvas->AddComponent<ViewAccessor>();
    // The accessor receives a component but passes on only its type name, so these calls follow
    // the rules for opening by name and stack B on top of A.
    accessor->OpenView(a);
    accessor->OpenView(b);
    accessor->OpenPopup(popup);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Tests.ViewA", "Tests.ViewB"}));
    accessor->Close();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Tests.ViewA"}));
    EXPECT_TRUE(a->IsOpen());
    // A is the only view left, so closing it leaves the stack empty and reopens nothing.
    accessor->CloseView(a);
    EXPECT_TRUE(ViewManager::Stack().empty());
}

namespace {
class PanelQ : public ScreenPanel {
public:
    IDLE_TYPE_NAME("Tests.PanelQ")
};
}  // namespace

TEST_F(ViewManagerTest, OverlaysRefreshesAndFadesLeaveTheStackAlone) {
    StackAB();
    // An overlay opens its view without closing the one shown and without a place on the stack, so
    // CloseTopView would not reach it.
    ViewManager::OverlayView<ViewC>(ViewData(std::string("over")));
    EXPECT_EQ(Events, (std::vector<std::string>{"ViewC.Open(over)"}));
    EXPECT_TRUE(b->IsOpen());
    // Returns the view it refreshed, or null if there is none of that type. A is closed at this
    // point and is still found.
    EXPECT_EQ(ViewManager::RefreshUI<ViewA>(ViewData()), a);
    EXPECT_EQ(ViewManager::RefreshUI<ReturningView>(ViewData()), nullptr);

    bool faded = false;
    ViewManager::FadeOutView<ViewC>(0.2f, [&] { faded = true; });
    // Stepping 0.3 s goes past the 0.2 s fade, so the view is closed and the callback has run.
    Platform::Runtime::Current().StepSeconds(0.3);
    EXPECT_TRUE(faded);
    EXPECT_FALSE(c->IsOpen());
    // An empty callback is accepted. The view counts as open at once, before the fade has advanced
    // by a frame.
    ViewManager::FadeInView<ViewC>(0.2f, {}, ViewData());
    EXPECT_TRUE(c->IsOpen());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Tests.ViewA", "Tests.ViewB"}));
}

TEST_F(ViewManagerTest, APanelIsReachedThroughTheViewThatLinkedIt) {
    // Made after its view was initialised, so the manager cannot find it until the view links it.
    // The manager's look-up goes through the panels that views have linked and does not search the
    // hierarchy itself.
    auto* panel = MakeElement<PanelQ>(b->GetGameObject()->GetChild(0), "Q");
    EXPECT_EQ(ViewManager::AccessViewPanel<PanelQ>(), nullptr) << "not linked yet";
    EXPECT_EQ(b->AddViewPanel<PanelQ>(), panel);
    EXPECT_EQ(ViewManager::AccessViewPanel<PanelQ>(), panel);
}
