// Two stacked views and an info popup reached only through scene-bound buttons, played headless.
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/screen_manager/screen_view.h"
#include "game/screen_manager/view_accessor.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/dialog_templates.h"
#include "game/ui/info_popup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/code_scene_fixture.h"

using namespace ScreenManager;
using Platform::GameObject;
using Platform::UiDriver;

namespace {

// A view that counts how often it was shown and says where it came from.
class WorkbenchView : public ScreenView {
public:
    IDLE_TYPE_NAME("Scenario.WorkbenchView")
    Platform::Ref<Platform::Label> Status;
    int Shown = 0;
    // The count goes up before the text is built, so the first opening reads "Workbench shown: 1".
    // The base class opens first, and Status is written without a null check, so the scene has to
    // assign it beforehand.
    void Open(const ViewData& data) override {
        ScreenView::Open(data);
        ++Shown;
        // A string in the view data adds a suffix such as " from X". Without one the pointer is
        // null and the label ends after the number.
        const auto* from = data.Last<std::string>();
        Status->SetText(fmt::format("Workbench shown: {0}{1}", Shown, from ? " from " + *from : ""));
    }
};

// Goes back to the view it was opened from when it closes.
class StoreView : public ScreenView {
public:
    IDLE_TYPE_NAME("Scenario.StoreView")
    std::string ReturnTo = "Scenario.WorkbenchView";
    // The base close runs before the return view is opened, so by then this view has finished its
    // own closing. ReturnTo has to match the type name declared in WorkbenchView, since the lookup
    // is by string.
    void Close() override {
        ScreenView::Close();
        ViewManager::OpenView(ReturnTo);
    }
};

// The same point is passed for both anchors, so the rectangle is placed by that point and has the
// given size instead of stretching with its parent.
GameObject* Rect(const std::string& name, GameObject* parent, Platform::Vector2 anchor, Platform::Vector2 size) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<Platform::RectTransform>()->Setup(anchor, anchor, {0.5f, 0.5f}, size, {0, 0});
    return object;
}

GameObject* Full(const std::string& name, GameObject* parent) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<Platform::RectTransform>()->Stretch();
    return object;
}

// Returns the button and not its object, so that a caller can attach the click listener in the
// same expression.
Platform::Button* ButtonAt(const std::string& name, GameObject* parent, Platform::Vector2 anchor) {
    auto* object = Rect(name, parent, anchor, {280, 120});
    object->AddComponent<Platform::Image>();
    return object->AddComponent<Platform::Button>();
}

// The view component sits on the outer object and the visible content under a child named Root,
// which is the path the test checks for visibility. The root argument is an output: it is
// overwritten, and callers then parent their labels and buttons to it.
template <class View>
View* ViewObject(const std::string& name, GameObject* canvas, GameObject*& root) {
    auto* object = Full(name, canvas);
    root = Full("Root", object);
    root->AddComponent<Platform::Image>()->Color = {0.3f, 0.3f, 0.3f, 1};
    return object->AddComponent<View>();
}

// The object names given here form the paths used by the test, for example
// Canvas/WorkbenchView/Root/StoreButton. Renaming or reparenting an object means changing those
// paths too.
void BuildWorkshopScene(Platform::Scene&) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Platform::RectTransform>();
    canvas->AddComponent<Platform::Canvas>();
    auto* hud = Full("Hud", canvas);
    auto* hudAccessor = hud->AddComponent<ViewAccessor>();

    GameObject* benchRoot = nullptr;
    auto* bench = ViewObject<WorkbenchView>("WorkbenchView", canvas, benchRoot);
    auto* status = Rect("Status", benchRoot, {0.5f, 0.8f}, {900, 100})->AddComponent<Platform::Label>();
    // The label is display only, so it is kept out of pointer hits.
    status->RaycastTarget = false;
    bench->Status = status;
    auto* benchAccessor = bench->GetGameObject()->AddComponent<ViewAccessor>();

    GameObject* storeRoot = nullptr;
    auto* store = ViewObject<StoreView>("StoreView", canvas, storeRoot);
    auto* storeAccessor = store->GetGameObject()->AddComponent<ViewAccessor>();

    UI::DialogTemplates::BuildInfoPopup(canvas);

    // The listeners outlive this function, so they capture these references by value and test them
    // on each click before using them.
    Platform::Ref<ViewAccessor> h(hudAccessor), b(benchAccessor), s(storeAccessor);
    Platform::Ref<WorkbenchView> benchRef(bench);
    Platform::Ref<StoreView> storeRef(store);
    ButtonAt("WorkbenchButton", hud, {0.5f, 0.05f})->onClick.AddPersistentListener([h, benchRef] {
        if (h && benchRef) h->OpenView(benchRef.Get());
    });
    ButtonAt("StoreButton", benchRoot, {0.3f, 0.2f})->onClick.AddPersistentListener([b, storeRef] {
        if (b && storeRef) b->OpenView(storeRef.Get());
    });
    // This listener captures nothing: the popup is requested by type, and the string in its view
    // data becomes the label text that the test reads.
    ButtonAt("HelpButton", benchRoot, {0.7f, 0.2f})->onClick.AddPersistentListener([] {
        ViewManager::OpenPopup<UI::InfoPopup>(ViewData(std::string("Stations make goods")));
    });
    ButtonAt("BackButton", storeRoot, {0.5f, 0.2f})->onClick.AddPersistentListener([s] {
        if (s) s->Close();
    });
    ButtonAt("CloseButton", benchRoot, {0.5f, 0.1f})->onClick.AddPersistentListener([b] {
        if (b) b->Close();
    });
}

class UiViewStackScene : public TestSupport::CodeSceneFixture {
protected:
    UiViewStackScene() : CodeSceneFixture("Workshop", BuildWorkshopScene) {}
    static bool Shows(const std::string& path) { return UiDriver::IsVisible(path); }
};

}  // namespace

TEST_F(UiViewStackScene, ButtonsWalkTheStackAndTheLabelsFollow) {
    EXPECT_FALSE(Shows("Canvas/WorkbenchView/Root"));
    Tap("Canvas/Hud/WorkbenchButton");
    EXPECT_TRUE(Shows("Canvas/WorkbenchView/Root"));
    // The exact text also shows that the HUD button passes no string along, as there is no " from
    // " part.
    EXPECT_EQ(UiDriver::LabelText("Canvas/WorkbenchView/Root/Status"), "Workbench shown: 1");

    Tap("Canvas/WorkbenchView/Root/StoreButton");
    EXPECT_TRUE(Shows("Canvas/StoreView/Root"));
    EXPECT_FALSE(Shows("Canvas/WorkbenchView/Root")) << "the view beneath is closed";

    // Back: the store pops off the stack; its own return and the reopening of the view beneath
    // both show the workbench.
    Tap("Canvas/StoreView/Root/BackButton");
    EXPECT_FALSE(Shows("Canvas/StoreView/Root"));
    EXPECT_TRUE(Shows("Canvas/WorkbenchView/Root"));
    // The workbench was opened twice on the way back, yet it may stand on the stack just once.
    EXPECT_EQ(ViewManager::Stack().size(), 1u);
    // One showing from the HUD button plus two on the way back makes 3.
    EXPECT_EQ(UiDriver::LabelText("Canvas/WorkbenchView/Root/Status"), "Workbench shown: 3");

    // A popup opens over the view and leaves the stack alone; a tap anywhere dismisses it.
    Tap("Canvas/WorkbenchView/Root/HelpButton");
    EXPECT_TRUE(Shows("Canvas/InfoPopup/Root"));
    EXPECT_EQ(UiDriver::LabelText("Canvas/InfoPopup/Root/Panel/Label"), "Stations make goods");
    // The click goes straight to the event system at a point instead of an object path, so a step
    // follows before the result is checked.
    Platform::EventSystem::ClickAt({30, 30});
    Step();
    EXPECT_FALSE(Shows("Canvas/InfoPopup/Root"));
    EXPECT_TRUE(Shows("Canvas/WorkbenchView/Root"));

    Tap("Canvas/WorkbenchView/Root/CloseButton");
    EXPECT_FALSE(Shows("Canvas/WorkbenchView/Root"));
    // Closing the last view must leave nothing behind, unlike the store, whose Close opens another
    // view.
    EXPECT_TRUE(ViewManager::Stack().empty());
}
