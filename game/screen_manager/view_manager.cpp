/*
 * Keeps one shared registry of views and popups, and a stack that decides which view returns when
 * another closes. Scene loads refill the registry and prune the stack; lookups by name walk the
 * registry in order and take the first match. Opening a view by name ends in Show or OpenOnStack,
 * which turn to PopTo for a view already stacked, and going back ends in OpenLastStackView.
 * OnViewClosed may edit the stack in the middle of a close, so code that closes several views
 * walks a copy or reads the stack afresh at each step. Popups are listed but never stacked.
 */
#include "game/screen_manager/view_manager.h"

#include <algorithm>

#include "platform/core/static_resets.h"

namespace ScreenManager {

namespace {

struct State {
    std::vector<Platform::Ref<ScreenView>> Views;
    std::vector<Platform::Ref<Popup>> Popups;
    // Bottom first; back() is the top.
    std::vector<Platform::Ref<ScreenView>> ViewStack;
    Platform::SceneManager* SubscribedTo = nullptr;
    // Set while stacked views are hidden under a newly opened one: those closes keep them stacked.
    bool Hiding = false;
};

// A reset orphans the scene-load subscription of the previous run; its listener then does nothing.
int Generation = 0;

// The state is built on first use, and that same first call registers the reset, once.
State& Current() {
    static State state;
    static const bool registered = (Platform::StaticResets::Register([] { ViewManager::ResetForTests(); }), true);
    (void)registered;
    return state;
}

template <class E>
bool Contains(const std::vector<Platform::Ref<E>>& list, const E* element) {
    return std::any_of(list.begin(), list.end(), [element](const auto& ref) { return ref.Holds(element); });
}

// Returns a separate list of the entries alive now, so a caller can close or register elements
// while looping over it.
template <class E>
std::vector<E*> Live(const std::vector<Platform::Ref<E>>& list) {
    std::vector<E*> out;
    for (const auto& ref : list)
        if (auto* e = ref.Get()) out.push_back(e);
    return out;
}

}  // namespace

void ViewManager::ResetForTests() {
    State& state = Current();
    state = State();
    // Generation lives outside State, so the assignment above does not wind it back.
    ++Generation;
}

void ViewManager::InitialiseManager() {
    State& state = Current();
    auto& scenes = Platform::Runtime::Current().Scenes();
    if (state.SubscribedTo != &scenes) {
        state.SubscribedTo = &scenes;
        // The listener keeps the number by value. Registered at 0, it fails the comparison once a
        // reset makes Generation 1, and the cleared SubscribedTo lets the next InitialiseManager
        // subscribe anew.
        scenes.AddSceneLoadedListener([generation = Generation](Platform::Scene* scene, Platform::LoadSceneMode mode) {
            if (generation == Generation) OnSceneLoaded(scene, mode);
        });
    }
    InitialiseViews();
}

void ViewManager::OnSceneLoaded(Platform::Scene* /*scene*/, Platform::LoadSceneMode /*mode*/) { InitialiseViews(); }

void ViewManager::InitialiseViews() {
    State& state = Current();
    std::erase_if(state.Views, [](const auto& ref) { return !ref.IsAlive(); });
    std::erase_if(state.Popups, [](const auto& ref) { return !ref.IsAlive(); });
    auto& scenes = Platform::Runtime::Current().Scenes();
    for (auto* view : scenes.FindObjectsOfType<ScreenView>()) {
        // Only newcomers are initialised: the base Initialise hides the root, which would blank a
        // listed view that is open when another scene loads.
        if (Contains(Current().Views, view)) continue;
        Current().Views.emplace_back(view);
        view->Initialise();
    }
    for (auto* popup : scenes.FindObjectsOfType<Popup>()) {
        if (Contains(Current().Popups, popup)) continue;
        Current().Popups.emplace_back(popup);
        popup->Initialise();
    }
    CleanViewStack();
}

void ViewManager::AddViewToList(ScreenView* view) {
    if (!view || Contains(Current().Views, view)) return;
    Current().Views.emplace_back(view);
}

void ViewManager::AddPopupToList(Popup* popup) {
    if (!popup || Contains(Current().Popups, popup)) return;
    Current().Popups.emplace_back(popup);
}

std::vector<ScreenView*> ViewManager::ListedViews() { return Live(Current().Views); }
std::vector<Popup*> ViewManager::ListedPopups() { return Live(Current().Popups); }
std::vector<ScreenView*> ViewManager::Stack() { return Live(Current().ViewStack); }

bool ViewManager::IsOnStack(const ScreenView* view) { return Contains(Current().ViewStack, view); }

std::vector<ScreenView*> ViewManager::StackTopFirst() {
    auto views = Stack();
    std::reverse(views.begin(), views.end());
    return views;
}

void ViewManager::Hide(ScreenView* view) {
    State& state = Current();
    // The old value is restored rather than false, so a Hide running inside another Hide's Close
    // does not end the outer one early.
    const bool was = state.Hiding;
    state.Hiding = true;
    view->Close();
    state.Hiding = was;
}

void ViewManager::HideStacked() {
    for (auto* stacked : StackTopFirst()) Hide(stacked);
}

// Removes the view wherever it sits in the stack, not just from the top.
void ViewManager::OnViewClosed(ScreenView* view) {
    State& state = Current();
    if (state.Hiding) return;
    std::erase_if(state.ViewStack, [view](const auto& ref) { return ref.Holds(view); });
}

// Expects the view to be stacked, as the loop would otherwise empty the stack. With A, B, C bottom
// first and A asked for, C closes, then B, and A opens with the data. The target is held by Ref
// because those closes may destroy it.
void ViewManager::PopTo(ScreenView* view, const ViewData& data) {
    Platform::Ref<ScreenView> target(view);
    auto& stack = Current().ViewStack;
    while (!stack.empty() && !stack.back().Holds(view)) {
        Platform::Ref<ScreenView> above = stack.back();
        // Taken off before Close, so code run by the closing view sees the stack without it.
        stack.pop_back();
        if (auto* closing = above.Get()) closing->Close();
    }
    if (auto* shown = target.Get()) shown->Open(data);
}

void ViewManager::Show(ScreenView* view, const ViewData& data) {
    if (IsOnStack(view)) return PopTo(view, data);
    // Opens first and hides afterwards: AddViewToStack then hides just the former top, whereas
    // OpenOnStack hides the whole stack before opening.
    view->Open(data);
    AddViewToStack(view);
}

void ViewManager::OpenOnStack(ScreenView* view, const ViewData& data) {
    if (IsOnStack(view)) return PopTo(view, data);
    HideStacked();
    view->Open(data);
    AddViewToStack(view);
}

void ViewManager::OpenView(std::string_view viewName) {
    if (ScreenView* view = AccessView(viewName)) Show(view, ViewData());
}

void ViewManager::OpenNamedView(std::string_view viewName, const ViewData& data) {
    if (ScreenView* view = AccessView(viewName)) OpenOnStack(view, data);
}

void ViewManager::CloseStackedView(ScreenView* view) {
    auto& stack = Current().ViewStack;
    // Only a top entry is taken off here; a deeper one is left to OnViewClosed. With A, B stacked,
    // closing B leaves A, which opens again with empty data. Closing a view that was never stacked
    // also reopens the top.
    if (!stack.empty() && stack.back().Holds(view)) stack.pop_back();
    view->Close();
    OpenLastStackView();
}

void ViewManager::CloseView(std::string_view viewName) {
    if (ScreenView* view = AccessView(viewName)) CloseStackedView(view);
}

void ViewManager::CloseTopView() {
    ClearTopNullViews();
    auto& stack = Current().ViewStack;
    if (stack.empty()) return;
    Platform::Ref<ScreenView> top = stack.back();
    stack.pop_back();
    if (auto* view = top.Get()) view->Close();
    OpenLastStackView();
}

void ViewManager::CloseAll() {
    for (auto* view : ListedViews()) view->Close();
    // AddViewToStack does not require a listed view, so this also reaches stacked views the
    // registry lacks. Popups are left as they are.
    ClearStack();
}

void ViewManager::ClearStack() {
    for (auto* view : StackTopFirst()) view->Close();
    Current().ViewStack.clear();
}

void ViewManager::OpenLastStackView() {
    ClearTopNullViews();
    if (ScreenView* top = GetTopView()) top->Open(ViewData());
}

// Stops at the first live entry. Dead ones below it stay until they surface or CleanViewStack
// runs.
void ViewManager::ClearTopNullViews() {
    auto& stack = Current().ViewStack;
    while (!stack.empty() && !stack.back().IsAlive()) stack.pop_back();
}

void ViewManager::AddViewToStack(ScreenView* view) {
    if (!view || IsOnStack(view)) return;
    if (ScreenView* top = GetTopView()) Hide(top);
    Current().ViewStack.emplace_back(view);
}

// Keeps the order of the entries that are both alive and registered, so it has to run after the
// registry is up to date, as in InitialiseViews.
void ViewManager::CleanViewStack() {
    State& state = Current();
    std::vector<Platform::Ref<ScreenView>> kept;
    for (const auto& ref : state.ViewStack)
        if (ref.IsAlive() && Contains(state.Views, ref.Get())) kept.push_back(ref);
    state.ViewStack = std::move(kept);
}

// Null means either an empty stack or a top entry whose view is gone.
ScreenView* ViewManager::GetTopView() {
    const auto& stack = Current().ViewStack;
    return stack.empty() ? nullptr : stack.back().Get();
}

// Covers registered views only; the typed lookup also searches the scenes and registers what it
// finds.
ScreenView* ViewManager::AccessView(std::string_view viewName) {
    for (auto* view : ListedViews())
        if (view->GetTypeFullName() == viewName) return view;
    return nullptr;
}

void ViewManager::OpenPartView(std::string_view viewName, const ViewData& data) {
    for (auto* view : ListedViews()) {
        if (!view->GetPartView(viewName)) continue;
        // The view opens with empty data because the data is meant for the part, which receives it
        // through RefreshUI below.
        if (!view->IsOpen()) Show(view, ViewData());
        view->CloseAllPartViews();
        // Looked up again, since showing the view and closing its parts run code that may have
        // changed them.
        ScreenPart* part = view->GetPartView(viewName);
        if (!part) {
            Log::LogWarning("Could not find partview of type " + std::string(viewName));
            return;
        }
        part->Open(ViewData());
        part->RefreshUI(data);
        return;
    }
}

void ViewManager::ClosePartView(std::string_view viewName) {
    // Only the part closes here; the typed form closes the view holding it as well.
    if (ScreenPart* part = AccessPartView(viewName)) return part->Close();
    Log::LogWarning("Could not find partview of type " + std::string(viewName));
}

ScreenPart* ViewManager::AccessPartView(std::string_view viewName) {
    for (auto* view : ListedViews()) {
        // A view is asked for the part only when its partViews already holds one of that name.
        const bool listed = std::any_of(view->partViews.begin(), view->partViews.end(), [viewName](const auto& ref) {
            return ref && ref->GetTypeFullName() == viewName;
        });
        if (listed) return view->GetPartView(viewName);
    }
    return nullptr;
}

void ViewManager::OpenPopup(std::string_view popupName) {
    if (Popup* popup = AccessPopup(popupName)) popup->Open(ViewData());
}

Popup* ViewManager::AccessPopup(std::string_view popupName) {
    for (auto* popup : ListedPopups())
        if (popup->GetTypeFullName() == popupName) return popup;
    return nullptr;
}

}  // namespace ScreenManager
