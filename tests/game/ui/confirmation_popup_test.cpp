/*
 * Opens one confirmation popup through the view manager and checks what it shows, where its
 * buttons stand and whom it calls back. Requesters and the popup's close listener append strings
 * to one shared list, so comparing that list checks the order of closing and answering as well as
 * the answer itself. The fixture empties the list, builds the popup and two requesters, and then
 * initialises the view manager. From there a request travels as ViewData into OpenPopup, and an
 * answer comes from a clicked button or a direct Confirm or Cancel. The last test checks how the
 * info popup picks its text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screen_manager/element_test_support.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/info_popup.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_driver.h"

using namespace UI;
using ElementTestSupport::MakeCanvas;
using ElementTestSupport::MakeElement;
using ElementTestSupport::MakeRect;
using ScreenManager::ViewData;
using ScreenManager::ViewManager;

namespace {

// Lives at namespace scope, so entries would leak from one test into the next if SetUp did not
// clear it. Tests that check several presses clear it again between them.
std::vector<std::string> Events;

// A requester as the game's screens are: a scene component that asks and is called back.
class Requester : public Platform::Component, public IRequireConfirmation {
public:
    // Prefix of this requester's entries, which tells the two requesters apart in the shared list.
    std::string Name;
    // Optional reaction to a confirmation, skipped while empty. It runs after the entry is
    // written, so whatever it triggers is logged behind the answer that caused it.
    std::function<void()> OnYes;
    void OnConfirmation() override {
        // The popup's state is read at the moment of the call. The entry therefore says "popup
        // closed" only if the popup had already closed when the requester was told.
        Events.push_back(Name + ".OnConfirmation(popup " + (PopupOpen() ? "open" : "closed") + ")");
        if (OnYes) OnYes();
    }
    void OnCancellation() override {
        Events.push_back(Name + ".OnCancellation(popup " + (PopupOpen() ? "open" : "closed") + ")");
    }
    // Asks the view manager for the popup by type, so a requester needs no pointer to it. A popup
    // that cannot be found counts as closed.
    static bool PopupOpen() {
        auto* popup = ViewManager::AccessPopup<ConfirmationPopup>();
        return popup && popup->IsOpen();
    }
};

// The name given here becomes a step in the paths the tests look up, such as "Root/Header", so
// renaming a label means changing those paths too.
Platform::Label* AddLabel(Platform::GameObject* parent, const std::string& name) {
    return MakeRect(name, parent)->AddComponent<Platform::Label>();
}

// The confirmation popup as the scene builds it, with its buttons bound to Confirm and Cancel.
ConfirmationPopup* BuildConfirmationPopup(Platform::GameObject* canvas) {
    auto* popup = MakeElement<ConfirmationPopup>(canvas, "ConfirmationPopup");
    // The popup's first child is the "Root" in the tests' paths. The labels, image and buttons
    // have to hang below it, not directly below the popup.
    Platform::GameObject* root = popup->GetGameObject()->GetChild(0);
    popup->HeaderLabel = AddLabel(root, "Header");
    popup->MessageLabel = AddLabel(root, "Message");
    popup->Image = MakeRect("Image", root)->AddComponent<Platform::Image>();
    auto* confirm = MakeRect("ConfirmButton", root);
    confirm->AddComponent<Platform::Image>();
    popup->ConfirmButton = confirm->AddComponent<Platform::Button>();
    popup->ConfirmationButtonLabel = AddLabel(confirm, "Label");
    auto* cancel = MakeRect("CancelButton", root);
    // Minimum and maximum anchor get the same point, so a button is pinned there and not
    // stretched. 0.28 and 0.72 both lie 0.22 from the middle, and the layout test expects exactly
    // these values whenever both buttons show.
    for (auto [button, x] : {std::pair{confirm, 0.28f}, std::pair{cancel, 0.72f}}) {
        auto* rect = button->GetComponent<Platform::RectTransform>();
        rect->SetAnchorMin({x, 0.15f});
        rect->SetAnchorMax({x, 0.15f});
    }
    cancel->AddComponent<Platform::Image>();
    popup->CancelButton = cancel->AddComponent<Platform::Button>();
    popup->CancelButtonLabel = AddLabel(cancel, "Label");
    // The listeners keep a Ref and test it before each call, so a press does nothing once the Ref
    // no longer leads to a popup.
    Platform::Ref<ConfirmationPopup> self(popup);
    popup->ConfirmButton->onClick.AddPersistentListener([self] {
        if (self) self->Confirm();
    });
    popup->CancelButton->onClick.AddPersistentListener([self] {
        if (self) self->Cancel();
    });
    // Marks the moment of closing in the same list as the answers, which lets a test see whether
    // it came before or after the callback.
    popup->onClose.AddPersistentListener([] { Events.push_back("popup.onClose"); });
    return popup;
}

class ConfirmationPopupTest : public ElementTestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Events.clear();
        canvas = MakeCanvas();
        popup = BuildConfirmationPopup(canvas);
        // Both requesters sit on one object. Destroying the first component alone leaves the
        // second in place, while destroying the object removes the two together.
        auto* holder = Platform::GameObject::Create("Requesters");
        first = holder->AddComponent<Requester>();
        first->Name = "first";
        second = holder->AddComponent<Requester>();
        second->Name = "second";
        // Runs after the popup has been built. The info popup test adds its popup later and
        // therefore calls InitialiseViews itself before opening it.
        ViewManager::InitialiseManager();
        Step();
    }
    static bool Shown(const std::string& path) { return Platform::UiDriver::IsVisible(path); }

    Platform::GameObject* canvas = nullptr;
    ConfirmationPopup* popup = nullptr;
    Requester* first = nullptr;
    Requester* second = nullptr;
};

}  // namespace

// A button shows only if its text is not empty, with one exception: when both texts are empty the
// cancel button still appears, so the player can leave the dialog.
TEST_F(ConfirmationPopupTest, ButtonsAndImageFollowTheRequest) {
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->Name = "Icon";
    struct Case {
        const char* Name;
        ConfirmationWindowData Data;
        bool Confirm, Cancel, Image;
    };
    // The data fields are header, message, image, confirm text, cancel text and requester. The row
    // with the image stands before one without, so the last case also checks that an image shown
    // earlier is hidden again.
    const std::vector<Case> cases = {
        {"question", {"Sell?", "Sell it all?", nullptr, "Yes", "No", {}}, true, true, false},
        {"message with one button", {"Oops!", "No network", nullptr, "Ok", "", {}}, true, false, false},
        {"cancel only, with image", {"", "Sure?", sprite, "", "Back", {}}, false, true, true},
        {"no texts still offer a way out", {"Info", "Read this", nullptr, "", "", {}}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The popup is not closed between cases, so each request is opened over the previous one
        // and has to overwrite everything that one left behind.
        ViewManager::OpenPopup<ConfirmationPopup>(ViewData(c.Data));
        EXPECT_EQ(Platform::UiDriver::LabelText("Canvas/ConfirmationPopup/Root/Header"), c.Data.Header);
        EXPECT_EQ(Platform::UiDriver::LabelText("Canvas/ConfirmationPopup/Root/Message"), c.Data.Message);
        EXPECT_EQ(Shown("Canvas/ConfirmationPopup/Root/ConfirmButton"), c.Confirm);
        EXPECT_EQ(Shown("Canvas/ConfirmationPopup/Root/CancelButton"), c.Cancel);
        EXPECT_EQ(Shown("Canvas/ConfirmationPopup/Root/Image"), c.Image);
        // The label is compared only when its button shows; the text under a hidden confirm button
        // is left unchecked.
        if (c.Confirm) {
            EXPECT_EQ(Platform::UiDriver::LabelText("Canvas/ConfirmationPopup/Root/ConfirmButton/Label"),
                      c.Data.ConfirmationText);
        }
    }
}

TEST_F(ConfirmationPopupTest, ALoneButtonStandsInTheMiddleAndTwoShareTheRow) {
    // Reading the minimum anchor is enough to place a button here, since the builder sets minimum
    // and maximum alike.
    const auto anchorX = [](const char* button) {
        return Platform::UiDriver::Find(std::string("Canvas/ConfirmationPopup/Root/") + button)
            ->GetComponent<Platform::RectTransform>()
            ->AnchorMin()
            .x;
    };
    struct Case {
        const char* Confirm;
        const char* Cancel;
        float ConfirmX, CancelX;
    };
    // Each case reopens the same popup, so a centred button must also go back to its place. A
    // hidden button's place does not matter (-1).
    for (const Case& c : {Case{"Ok", "", 0.5f, -1}, Case{"Yes", "No", 0.28f, 0.72f}, Case{"", "Back", -1, 0.5f},
                          Case{"Yes", "No", 0.28f, 0.72f}}) {
        SCOPED_TRACE(std::string(c.Confirm) + "/" + c.Cancel);
        ViewManager::OpenPopup<ConfirmationPopup>(
            ViewData(ConfirmationWindowData{"", "?", nullptr, c.Confirm, c.Cancel, {}}));
        if (c.ConfirmX >= 0) {
            EXPECT_FLOAT_EQ(anchorX("ConfirmButton"), c.ConfirmX);
        }
        if (c.CancelX >= 0) {
            EXPECT_FLOAT_EQ(anchorX("CancelButton"), c.CancelX);
        }
        ViewManager::ClosePopup<ConfirmationPopup>();
    }
}

// The order matters because a requester may open the popup again from its callback. If closing
// came second, it would shut the new question.
TEST_F(ConfirmationPopupTest, PressingAButtonClosesThePopupBeforeTheRequesterIsCalledBack) {
    struct Case {
        const char* Button;
        std::string Expected;
    };
    for (const Case& c : {Case{"Canvas/ConfirmationPopup/Root/ConfirmButton", "first.OnConfirmation(popup closed)"},
                          Case{"Canvas/ConfirmationPopup/Root/CancelButton", "first.OnCancellation(popup closed)"}}) {
        SCOPED_TRACE(c.Button);
        // Both cases run in one test and share the list, so the first press must not show up in
        // the second comparison.
        Events.clear();
        ViewManager::OpenPopup<ConfirmationPopup>(
            ViewData(ConfirmationWindowData{"Q", "Really?", nullptr, "Yes", "No", first}));
        ASSERT_TRUE(Platform::UiDriver::Click(c.Button, Platform::ClickMode::Direct));
        EXPECT_EQ(Events, (std::vector<std::string>{"popup.onClose", c.Expected}));
        EXPECT_FALSE(popup->IsOpen());
    }
}

// Confirming the first question closes the popup, logs the first requester and then runs OnYes,
// which opens the second question. After one click the popup is thus open again with "Sure?", and
// the next answer goes to the second requester.
TEST_F(ConfirmationPopupTest, ARequesterMayAskAgainFromItsCallback) {
    first->OnYes = [this] {
        ViewManager::OpenPopup<ConfirmationPopup>(
            ViewData(ConfirmationWindowData{"Again", "Sure?", nullptr, "Yes", "No", second}));
    };
    // This question has no cancel text and so shows one button. The follow-up needs its cancel
    // button, which the reopening has to bring back.
    ViewManager::OpenPopup<ConfirmationPopup>(
        ViewData(ConfirmationWindowData{"Q", "First?", nullptr, "Yes", "", first}));
    Platform::UiDriver::Click("Canvas/ConfirmationPopup/Root/ConfirmButton", Platform::ClickMode::Direct);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Platform::UiDriver::LabelText("Canvas/ConfirmationPopup/Root/Message"), "Sure?");
    Platform::UiDriver::Click("Canvas/ConfirmationPopup/Root/CancelButton", Platform::ClickMode::Direct);
    EXPECT_EQ(Events, (std::vector<std::string>{"popup.onClose", "first.OnConfirmation(popup closed)", "popup.onClose",
                                                "second.OnCancellation(popup closed)"}));
}

// A request that is replaced gets no answer at all: the first requester appears nowhere in the
// list. Opening over an open popup also logs no close, since the only "popup.onClose" comes from
// the final Confirm.
TEST_F(ConfirmationPopupTest, ALaterRequestReplacesTheFirstAndTheLastOfTwoInOneDataCounts) {
    ViewManager::OpenPopup<ConfirmationPopup>(
        ViewData(ConfirmationWindowData{"1", "one", nullptr, "Yes", "No", first}));
    // The data carries two requests of the same type. The later one wins as a whole, both its text
    // "three" and its requester.
    ViewManager::OpenPopup<ConfirmationPopup>(
        ViewData(ConfirmationWindowData{"2", "two", nullptr, "Yes", "No", first},
                 ConfirmationWindowData{"3", "three", nullptr, "Yes", "No", second}));
    EXPECT_EQ(Platform::UiDriver::LabelText("Canvas/ConfirmationPopup/Root/Message"), "three");
    popup->Confirm();
    EXPECT_EQ(Events, (std::vector<std::string>{"popup.onClose", "second.OnConfirmation(popup closed)"}));
}

// An answer uses up the requester but not the texts. The second Confirm therefore closes a popup
// that still reads "Keep?" and logs the close alone.
TEST_F(ConfirmationPopupTest, ReopeningWithoutARequestShowsTheLastOneButNeverCallsItsRequesterTwice) {
    ViewManager::OpenPopup<ConfirmationPopup>(
        ViewData(ConfirmationWindowData{"Q", "Keep?", nullptr, "Yes", "No", first}));
    popup->Confirm();
    Events.clear();
    // Opened by its registered name and without data, so there is no new request to take texts or
    // a requester from.
    ViewManager::OpenPopup("UI.ConfirmationPopup");
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Platform::UiDriver::LabelText("Canvas/ConfirmationPopup/Root/Message"), "Keep?");
    popup->Confirm();
    EXPECT_EQ(Events, (std::vector<std::string>{"popup.onClose"}));
}

TEST_F(ConfirmationPopupTest, ADestroyedRequesterIsNotCalledBack) {
    ViewManager::OpenPopup<ConfirmationPopup>(ViewData(ConfirmationWindowData{"Q", "?", nullptr, "Yes", "No", first}));
    // Destroys just the component and lets a step pass while the question is still open. The popup
    // must then close as usual without calling the requester.
    Platform::Destroy(first);
    Step();
    popup->Cancel();
    EXPECT_EQ(Events, (std::vector<std::string>{"popup.onClose"}));
}

// The fallback button reads "Ok" but is the cancel button, so the requester hears OnCancellation
// and not OnConfirmation.
TEST_F(ConfirmationPopupTest, ADialogWithoutButtonTextsIsDismissedAsACancel) {
    ViewManager::OpenPopup<ConfirmationPopup>(
        ViewData(ConfirmationWindowData{"Info", "Read this", nullptr, "", "", first}));
    EXPECT_EQ(Platform::UiDriver::LabelText("Canvas/ConfirmationPopup/Root/CancelButton/Label"), "Ok");
    ASSERT_TRUE(Platform::UiDriver::Click("Canvas/ConfirmationPopup/Root/CancelButton", Platform::ClickMode::Direct));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Events, (std::vector<std::string>{"popup.onClose", "first.OnCancellation(popup closed)"}));
}

TEST_F(ConfirmationPopupTest, ARequesterHandedOverAsTheBareInterfaceIsNotCalledOnceDestroyed) {
    // Through this pointer the popup is handed an interface and not a component type, yet it still
    // has to notice that the object behind it is gone.
    IRequireConfirmation* bare = first;
    ViewManager::OpenPopup<ConfirmationPopup>(ViewData(ConfirmationWindowData{"Q", "?", nullptr, "Yes", "No", bare}));
    // Destroys the whole object, and no step runs before the click. The requester must count as
    // gone straight away.
    Platform::Destroy(first->GetGameObject());
    ASSERT_TRUE(Platform::UiDriver::Click("Canvas/ConfirmationPopup/Root/ConfirmButton", Platform::ClickMode::Direct));
    EXPECT_EQ(Events, (std::vector<std::string>{"popup.onClose"}));
}

TEST_F(ConfirmationPopupTest, InfoPopupShowsTheLastTextItIsGiven) {
    auto* info = MakeElement<InfoPopup>(canvas, "InfoPopup");
    info->Label = AddLabel(info->GetGameObject()->GetChild(0), "Text");
    // This popup was added after SetUp had initialised the manager, so the views are initialised
    // again before it is opened.
    ViewManager::InitialiseViews();
    // The number between the two strings is passed over, and of the strings the last one is shown.
    ViewManager::OpenPopup<InfoPopup>(ViewData(std::string("first"), 3, std::string("second")));
    EXPECT_EQ(Platform::UiDriver::LabelText("Canvas/InfoPopup/Root/Text"), "second");
    ViewManager::OpenPopup<InfoPopup>(ViewData(42));
    EXPECT_EQ(Platform::UiDriver::LabelText("Canvas/InfoPopup/Root/Text"), "second")
        << "no text keeps the previous one";
}
