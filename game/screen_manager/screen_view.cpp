/*
 * Runs a view's life together with its sub-views: Initialise links the parts listed in the scene,
 * and later calls refresh, close or search what was linked. Loops that call into parts or panels
 * walk a copy of the list, so a callee may link more without invalidating the loop.
 */
#include "game/screen_manager/screen_view.h"

#include "game/screen_manager/view_manager.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace ScreenManager {

// Listed parts are linked before RegisterCallBacks, so a subclass can already look them up there.
void ScreenView::Initialise() {
    const auto listed = partViews;
    for (const auto& part : listed)
        if (auto* p = part.Get()) AddPartView(p);
    RegisterCallBacks();
    UIElement::Initialise();
}

void ScreenView::Close() {
    UIElement::Close();
    ViewManager::OnViewClosed(this);
}

void ScreenView::AddPartView(ScreenPart* view) {
    if (!view || IsLinked(_linkedPartViews, view)) return;
    // A part that throws a std::exception is logged and still linked below, so the remaining parts
    // get their turn.
    try {
        view->Initialise();
    } catch (const std::exception& e) {
        Log::LogWarning<ScreenView>(
            fmt::format("Error founds when intialising view {0} : {1}", view->GetTypeFullName(), e.what()));
    }
    _linkedPartViews.emplace_back(view);
}

ScreenPart* ScreenView::GetPartView(std::string_view view) const {
    for (const auto& ref : _linkedPartViews)
        if (auto* part = ref.Get(); part && part->GetTypeFullName() == view) return part;
    return nullptr;
}

void ScreenView::RefreshAllPanels(const ViewData& data) {
    const auto panels = _linkedPanels;
    for (const auto& ref : panels)
        if (auto* panel = ref.Get()) panel->RefreshUI(data);
}

void ScreenView::CloseAllPartViews() {
    const auto parts = _linkedPartViews;
    for (const auto& ref : parts)
        if (auto* part = ref.Get()) part->Close();
}

ScreenPart* ScreenView::GetVisiblePartView() const {
    for (const auto& ref : _linkedPartViews)
        if (auto* part = ref.Get(); part && part->IsOpen()) return part;
    return nullptr;
}

void ScreenView::SetUpView() {
    Platform::GameObject* object = GetGameObject();
    // Collected before Root exists, so Root is not moved into itself and reparenting does not
    // disturb the walk. If A and C have rects and B has none, Root receives A and C while B stays.
    std::vector<Platform::GameObject*> rects;
    for (auto* child : object->Children())
        if (child->GetComponent<Platform::RectTransform>()) rects.push_back(child);
    auto* root = Platform::GameObject::Create("Root", object);
    root->AddComponent<Platform::RectTransform>()->Stretch();
    root->AddComponent<Platform::CanvasGroup>();
    root->SetSiblingIndex(0);
    for (auto* child : rects) child->SetParent(root);
}

}  // namespace ScreenManager
