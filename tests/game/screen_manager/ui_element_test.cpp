/*
 * Checks how a single UI element opens, refreshes, fades and closes, and how a view links the
 * parts and panels beneath it. Small test classes override the virtual methods and append to one
 * shared log, so most cases compare the exact order in which base events and overrides ran.
 * Elements are built as an always-active object with a "Root" child that is shown or hidden, and
 * the cases leave that child out to reach the error paths. Fades advance only when the runtime is
 * stepped by hand.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screen_manager/element_test_support.h"
#include "game/screen_manager/popup.h"
#include "game/screen_manager/screen_view.h"
#include "game/screen_manager/ui_element.h"
#include "platform/ui/canvas_group.h"

using namespace ScreenManager;
using ElementTestSupport::MakeCanvas;
using ElementTestSupport::MakeElement;
using ElementTestSupport::RootShown;

namespace {

// Shared by the listeners and the overrides, so that one list shows their order relative to each
// other. The reset in the base fixture does not reach it, so SetUp empties it.
std::vector<std::string> Events;

// Records its events and overrides the way every screen of the game does.
class RecordingPopup : public Popup {
public:
    IDLE_TYPE_NAME("Tests.RecordingPopup")

    std::vector<std::string> RefreshTexts;

    // The base call comes first, so this entry lands after everything the base Open triggers,
    // including the virtual RefreshUI.
    void Open(const ViewData& data) override {
        Popup::Open(data);
        Events.push_back("Open.after-base");
    }
    void RefreshUI(const ViewData& data) override {
        Popup::RefreshUI(data);
        const auto* text = data.Last<std::string>();
        RefreshTexts.push_back(text ? *text : "<none>");
        Events.push_back("RefreshUI");
    }
};

// Logs the events raised by the base class, next to the entries written by the overrides.
// onRefresh comes before "RefreshUI" in the log because the override calls its base, which raises
// the event, before it writes its own entry.
void Record(UIElement* element) {
    element->onOpen.AddPersistentListener([] { Events.push_back("onOpen"); });
    element->onClose.AddPersistentListener([] { Events.push_back("onClose"); });
    element->onRefresh.AddPersistentListener([] { Events.push_back("onRefresh"); });
}

class UIElementTest : public ElementTestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Events.clear();
        canvas = MakeCanvas();
    }
    Platform::GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(UIElementTest, InitialiseHidesTheRootAndOpenRunsTheOverridingRefreshInsideTheBaseOpen) {
    auto* popup = MakeElement<RecordingPopup>(canvas, "Popup");
    Record(popup);
    popup->Initialise();
    EXPECT_TRUE(popup->HasBeenInitialised());
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(RootShown(popup));
    EXPECT_NE(popup->RootGroup(), nullptr) << "the alpha group is added to the root when missing";

    // Open raises onOpen and then calls RefreshUI through the override. Only when that has
    // returned does the derived Open go on, which gives the four entries in this order.
    popup->Open(ViewData(std::string("first")));
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Events, (std::vector<std::string>{"onOpen", "onRefresh", "RefreshUI", "Open.after-base"}));

    Events.clear();
    popup->Close();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Events, (std::vector<std::string>{"onClose"}));
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf()) << "the element's own object is never hidden";
}

TEST_F(UIElementTest, OpeningTwiceRedrawsTwiceAndClosingAClosedElementRaisesCloseAgain) {
    auto* popup = MakeElement<RecordingPopup>(canvas, "Popup");
    Record(popup);
    popup->Initialise();
    // Neither Open nor Close checks the current state first. Two opens give two full sets of four
    // entries and two closes give two onClose entries, so listeners must cope with repeated calls.
    popup->Open(ViewData(std::string("a")));
    popup->Open(ViewData(std::string("b")));
    popup->Close();
    popup->Close();
    EXPECT_EQ(Events, (std::vector<std::string>{"onOpen", "onRefresh", "RefreshUI", "Open.after-base", "onOpen",
                                                "onRefresh", "RefreshUI", "Open.after-base", "onClose", "onClose"}));
    EXPECT_EQ(popup->RefreshTexts, (std::vector<std::string>{"a", "b"}));
}

TEST_F(UIElementTest, IsOpenIsFalseForAShownRootUnderAHiddenParent) {
    auto* holder = ElementTestSupport::MakeRect("Holder", canvas);
    auto* popup = MakeElement<RecordingPopup>(holder, "Popup");
    popup->Initialise();
    popup->Open(ViewData());
    ASSERT_TRUE(popup->IsOpen());
    // RootShown reads the root's own active flag, while IsOpen also depends on the parents. Hiding
    // the holder therefore changes the second and leaves the first as it was.
    holder->SetActive(false);
    EXPECT_TRUE(RootShown(popup));
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(UIElementTest, OpenWithoutInitialiseFindsItsRootOnTheSpot) {
    auto* popup = MakeElement<RecordingPopup>(canvas, "Popup");
    // Open looks up the root by itself when Initialise has not done so, but it does not mark the
    // element as initialised.
    popup->Open(ViewData());
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->HasBeenInitialised());
}

TEST_F(UIElementTest, BadlyBuiltElementsWarnOnEveryCallAndShowNothing) {
    struct Case {
        const char* Name;
        bool ChildWithoutRect;
        std::string Warning;
    };
    // The first element has no child at all. The second gets a plain object without a rect, which
    // cannot serve as the root. The texts are compared whole, so the wording and the type names in
    // them are part of the check.
    const std::vector<Case> cases = {
        {"no child", false, "[UIElement] Element Tests.RecordingPopup is empty! Tests.RecordingPopup"},
        {"child without rect", true,
         "[UIElement] Element Tests.RecordingPopup is incorrectly set up. Should be on the canvas with a single root "
         "child"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The log is shared by both rounds of the loop and has to start empty for each.
        Events.clear();
        auto* popup = MakeElement<RecordingPopup>(canvas, c.Name, false);
        if (c.ChildWithoutRect) Platform::GameObject::Create("Plain", popup->GetGameObject());
        Record(popup);
        Platform::LogCapture capture;
        popup->Initialise();
        popup->Open(ViewData());
        popup->Close();
        int warnings = 0;
        for (const auto& entry : capture.Entries())
            if (entry.Level == Platform::LogLevel::Warning && entry.Text == c.Warning) ++warnings;
        EXPECT_EQ(warnings, 3) << "one warning each for Initialise, Open and Close";
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_FALSE(popup->HasBeenInitialised());
        // The base Open returns after its warning without raising onOpen or refreshing, yet the
        // override still runs on and adds its own entry.
        EXPECT_EQ(Events, (std::vector<std::string>{"Open.after-base"})) << "no event is raised without a root";
    }
}

TEST_F(UIElementTest, FadeInRefreshesWithEmptyDataThenTheGivenDataAndCompletesAtFullAlpha) {
    auto* popup = MakeElement<RecordingPopup>(canvas, "Popup");
    popup->Initialise();
    int completed = 0;
    popup->FadeInView(
        0.5f, [&] { ++completed; }, ViewData(std::string("given")));
    // Both refreshes happen inside the FadeInView call, before any frame: the first comes from
    // opening with empty data, the second passes the given data on.
    EXPECT_EQ(popup->RefreshTexts, (std::vector<std::string>{"<none>", "given"}));
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FLOAT_EQ(popup->RootGroup()->Alpha, 0.0f);
    // A quarter of a second is half of the 0.5 s fade, so the alpha lies strictly between its
    // ends. The next step brings the total to 0.65 s, past the end, where the alpha stops at 1 and
    // the callback has run exactly once.
    Platform::Runtime::Current().StepSeconds(0.25);
    EXPECT_GT(popup->RootGroup()->Alpha, 0.0f);
    EXPECT_LT(popup->RootGroup()->Alpha, 1.0f);
    EXPECT_EQ(completed, 0);
    Platform::Runtime::Current().StepSeconds(0.4);
    EXPECT_FLOAT_EQ(popup->RootGroup()->Alpha, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(UIElementTest, FadeOutClosesBeforeItsCallbackAndLeavesTheAlphaAtZero) {
    auto* popup = MakeElement<RecordingPopup>(canvas, "Popup");
    Record(popup);
    popup->Initialise();
    popup->Open(ViewData());
    Events.clear();
    // The callback asks for the open state itself, which proves that the element was already
    // closed when it ran.
    popup->FadeOutView(0.3f, [&] { Events.push_back(popup->IsOpen() ? "done while open" : "done after close"); });
    EXPECT_FLOAT_EQ(popup->RootGroup()->Alpha, 1.0f);
    Platform::Runtime::Current().StepSeconds(0.5);
    EXPECT_EQ(Events, (std::vector<std::string>{"onClose", "done after close"}));
    EXPECT_FLOAT_EQ(popup->RootGroup()->Alpha, 0.0f);
    // After a fade-out a plain Open shows the root but leaves it fully transparent. A fade-in is
    // what raises the alpha again.
    popup->Open(ViewData());
    EXPECT_FLOAT_EQ(popup->RootGroup()->Alpha, 0.0f) << "Open does not touch the alpha";
}

TEST_F(UIElementTest, FadesOnAnElementWithoutRootCompleteAtOnce) {
    auto* popup = MakeElement<RecordingPopup>(canvas, "Empty", false);
    int completed = 0;
    // With no root there is nothing to animate, so the callback runs within the call and no frame
    // is stepped. Code that waits for the callback still continues.
    popup->FadeInView(
        1.0f, [&] { ++completed; }, ViewData());
    EXPECT_EQ(completed, 1);
    popup->FadeOutView(1.0f, [&] { ++completed; });
    EXPECT_EQ(completed, 2);
}

namespace {

// Counts the calls before passing them on, which shows whether linking a part twice also
// initialises it twice.
class CountingPart : public ScreenPart {
public:
    IDLE_TYPE_NAME("Tests.CountingPart")
    int Initialised = 0;
    void Initialise() override {
        ++Initialised;
        ScreenPart::Initialise();
    }
};

class OtherPart : public ScreenPart {
public:
    IDLE_TYPE_NAME("Tests.OtherPart")
};

// Fails during initialisation, to show that the view catches the exception and turns it into a
// warning.
class ThrowingPart : public ScreenPart {
public:
    IDLE_TYPE_NAME("Tests.ThrowingPart")
    void Initialise() override { throw std::runtime_error("broken part"); }
};

class CountingPanel : public ScreenPanel {
public:
    IDLE_TYPE_NAME("Tests.CountingPanel")
    int Initialised = 0;
    void Initialise() override {
        ++Initialised;
        ScreenPanel::Initialise();
    }
};

// Inherits the counter but has its own type name, so a search that accepts derived types can be
// told from a look-up by exact type.
class DerivedPanel : public CountingPanel {
public:
    IDLE_TYPE_NAME("Tests.DerivedPanel")
};

class MissingPanel : public ScreenPanel {
public:
    IDLE_TYPE_NAME("Tests.MissingPanel")
};

// Logs when a view hooks up and releases its callbacks; here the first follows from Initialise and
// the second from destruction.
class TestView : public ScreenView {
public:
    IDLE_TYPE_NAME("Tests.TestView")
    void RegisterCallBacks() override { Events.push_back("RegisterCallBacks"); }
    void UnregisterCallbacks() override { Events.push_back("UnregisterCallbacks"); }
};

}  // namespace

TEST_F(UIElementTest, AViewInitialisesItsListedPartsOnceBeforeItselfAndHidesThem) {
    auto* view = MakeElement<TestView>(canvas, "View");
    auto* part = MakeElement<CountingPart>(view->GetGameObject()->GetChild(0), "Part");
    // The same part is listed twice on purpose: it must be linked once and initialised once.
    view->partViews = {part, part};
    view->Initialise();
    EXPECT_EQ(part->Initialised, 1);
    EXPECT_EQ(view->LinkedPartViews().size(), 1u);
    EXPECT_FALSE(RootShown(part));
    EXPECT_EQ(Events, (std::vector<std::string>{"RegisterCallBacks"}));
    EXPECT_TRUE(view->HasBeenInitialised());
}

TEST_F(UIElementTest, PartLookUpsMatchTheExactTypeOrTheFullTypeName) {
    auto* view = MakeElement<TestView>(canvas, "View");
    Platform::GameObject* root = view->GetGameObject()->GetChild(0);
    auto* counting = MakeElement<CountingPart>(root, "Counting");
    auto* other = MakeElement<OtherPart>(root, "Other");
    view->AddPartView<CountingPart>();
    view->AddPartView<OtherPart>();
    // This type is already linked, so the call must leave the existing part as it is.
    view->AddPartView<CountingPart>();
    EXPECT_EQ(counting->Initialised, 1) << "a part already linked is not initialised again";
    EXPECT_EQ(view->GetPartView<CountingPart>(), counting);
    EXPECT_EQ(view->GetPartView<OtherPart>(), other);
    EXPECT_EQ(view->GetPartView<ScreenPart>(), nullptr) << "a base type matches no part";
    EXPECT_EQ(view->GetPartView("Tests.OtherPart"), other);
    // The name must be complete, including the "Tests." prefix.
    EXPECT_EQ(view->GetPartView("OtherPart"), nullptr);

    EXPECT_EQ(view->GetVisiblePartView(), nullptr);
    // Linking hid both parts, so none is visible until one of them is opened.
    other->Open(ViewData());
    view->Open(ViewData());
    EXPECT_EQ(view->GetVisiblePartView(), other);
    view->CloseAllPartViews();
    EXPECT_FALSE(other->IsOpen());
}

TEST_F(UIElementTest, PanelsLinkOnceAndMatchTheirExactType) {
    auto* view = MakeElement<TestView>(canvas, "View");
    Platform::GameObject* root = view->GetGameObject()->GetChild(0);
    // An inactive root shows that the search for panels also covers inactive objects.
    root->SetActive(false);
    auto* derived = MakeElement<DerivedPanel>(root, "Derived");
    EXPECT_EQ(view->AddViewPanel<CountingPanel>(), derived) << "the search takes derived types, inactive included";
    EXPECT_EQ(view->AddViewPanel<CountingPanel>(), derived);
    EXPECT_EQ(derived->Initialised, 1);
    EXPECT_EQ(view->Panels().size(), 1u);

    Platform::LogCapture capture;
    // Linking and looking up follow different rules. AddViewPanel accepted the derived panel for
    // CountingPanel, but GetViewPanel compares the exact type and finds only DerivedPanel.
    EXPECT_EQ(view->GetViewPanel<CountingPanel>(), nullptr);
    EXPECT_TRUE(capture.Contains(
        Platform::LogLevel::Warning,
        "[ScreenView] Cannot find View Panel Tests.CountingPanel, must exist as a child of Tests.TestView."));
    EXPECT_EQ(view->GetViewPanel<DerivedPanel>(), derived);

    view->OpenViewPanel<DerivedPanel>();
    // The panel was opened under an inactive root, and IsOpen needs active parents, so the root is
    // switched on before the check.
    root->SetActive(true);
    EXPECT_TRUE(derived->IsOpen());
    view->CloseViewPanel<DerivedPanel>();
    EXPECT_FALSE(derived->IsOpen());
    capture.Clear();
    view->OpenViewPanel<MissingPanel>();
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Warning,
                                 "[ScreenView] View Panel Tests.MissingPanel not found in view Tests.TestView, Did you "
                                 "register it to the view correctly?"));
}

TEST_F(UIElementTest, RegistrationFailuresAreWarningsAndABrokenPartStaysLinked) {
    auto* view = MakeElement<TestView>(canvas, "View");
    MakeElement<ThrowingPart>(view->GetGameObject()->GetChild(0), "Broken");
    Platform::LogCapture capture;
    view->AddPartView<OtherPart>();
    EXPECT_EQ(view->AddViewPanel<MissingPanel>(), nullptr);
    // The part exists, so it is linked, and then its Initialise throws. The warning carries the
    // exception's text and the part can still be looked up, unlike the two missing types above.
    view->AddPartView<ThrowingPart>();
    EXPECT_TRUE(capture.Contains(
        Platform::LogLevel::Warning,
        "[ScreenView] Part View of type Tests.OtherPart must exist as a child of Tests.TestView. Will not register"));
    EXPECT_TRUE(capture.Contains(
        Platform::LogLevel::Warning,
        "[ScreenView] View Panel Tests.MissingPanel must exist as a child of Tests.TestView. Will not register."));
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Warning,
                                 "[ScreenView] Error founds when intialising view Tests.ThrowingPart : broken part"));
    EXPECT_NE(view->GetPartView<ThrowingPart>(), nullptr);
}

TEST_F(UIElementTest, DestroyingAViewRunsUnregisterCallbacks) {
    auto* view = MakeElement<TestView>(canvas, "View");
    view->Initialise();
    Events.clear();
    Platform::Destroy(view->GetGameObject());
    // Nothing closes the view first; destruction alone has to release the callbacks, and it has
    // taken effect after this frame.
    Step();
    EXPECT_EQ(Events, (std::vector<std::string>{"UnregisterCallbacks"}));
}

TEST_F(UIElementTest, SetUpViewGathersTheViewsRectsUnderANewRoot) {
    // Built without a root, so the children below sit directly on the view, as SetUpView expects
    // to find them.
    auto* view = MakeElement<TestView>(canvas, "View", false);
    ElementTestSupport::MakeRect("Title", view->GetGameObject());
    ElementTestSupport::MakeRect("List", view->GetGameObject());
    Platform::GameObject::Create("Marker", view->GetGameObject());
    view->SetUpView();
    // An element takes its first child as the root, so the new object has to stand at index 0.
    // Title and List move under it in their old order, while Marker has no rect and is not moved.
    Platform::GameObject* root = view->GetGameObject()->GetChild(0);
    EXPECT_EQ(root->Name, "Root");
    EXPECT_NE(root->GetComponent<Platform::CanvasGroup>(), nullptr);
    std::vector<std::string> moved;
    for (auto* child : root->Children()) moved.push_back(child->Name);
    EXPECT_EQ(moved, (std::vector<std::string>{"Title", "List"}));
    view->Initialise();
    EXPECT_TRUE(view->HasBeenInitialised());
}
