/*
 * Shows a list of models as rows taken from a pool. SetModels gives back the old rows, fetches one
 * row per model, fills and wires it, and can then act as if the first row had been clicked. The
 * pool calls CreateRow, OnGet, OnRelease and OnDestroyRow, which keep _tracked in line with the
 * rows that are handed out. A click callback may refill the list, so the highlight that follows it
 * depends on the fill number and on weak row references.
 */
#include "game/ui/generic_display_list_ui.h"

#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_rebuilder.h"

namespace UI {

GenericDisplayListUI::GenericDisplayListUI(Platform::RectTransform* itemParent, RowTemplate prefab,
                                           std::shared_ptr<RowPool> pool)
    : ItemParent(itemParent), GenericListItemUIPrefab(std::move(prefab)), _pool(std::move(pool)) {}

void GenericDisplayListUI::Awake() {
    // SetModels may have initialised the list already; a second run would swap the pool and forget
    // the rows it handed out.
    if (!_isInitialised) Initialise();
}

void GenericDisplayListUI::Initialise() {
    // The pool's functions hold a Ref instead of this, because the pool is shared and could
    // outlive the list.
    Platform::Ref<GenericDisplayListUI> self(this);
    _pool = std::make_shared<RowPool>([self] { return self ? self->CreateRow() : Platform::Ref<GenericListItemUI>(); },
                                      [self](Platform::Ref<GenericListItemUI> row) {
                                          if (self) self->OnGet(row);
                                      },
                                      [self](Platform::Ref<GenericListItemUI> row) {
                                          if (self) self->OnRelease(row);
                                      },
                                      [self](Platform::Ref<GenericListItemUI> row) {
                                          if (self) self->OnDestroyRow(row);
                                      },
                                      true, DEFAULT_CAPACITY, MAX_SIZE);
    _tracked.clear();
    _isInitialised = true;
}

Platform::Ref<GenericListItemUI> GenericDisplayListUI::CreateRow() {
    auto* parent = ItemParent.Get();
    // An empty reference means no row could be made; OnGet ignores it and FetchRow turns it into
    // null.
    if (!parent || !GenericListItemUIPrefab) return {};
    Platform::GameObject* object = GenericListItemUIPrefab(parent->GetGameObject());
    if (!object) return {};
    auto* row = object->GetComponent<GenericListItemUI>();
    if (!row) {
        // Not a row: the list could never hand it out or return it, so it must not stay behind.
        Platform::Log::Write(Platform::LogLevel::Error,
                             "The row template of " + GetGameObject()->Name + " carries no list row component.");
        Platform::Destroy(object);
        return {};
    }
    // A template may build its object elsewhere, but rows must be siblings under one parent for
    // the sibling order to mean anything.
    if (object->Parent() != parent->GetGameObject()) object->SetParent(parent->GetGameObject());
    object->SetAsLastSibling();
    return Platform::Ref<GenericListItemUI>(row);
}

void GenericDisplayListUI::OnGet(const Platform::Ref<GenericListItemUI>& row) {
    if (!row) return;
    row->GetGameObject()->SetActive(true);
    _tracked.push_back(row);
}

void GenericDisplayListUI::OnRelease(const Platform::Ref<GenericListItemUI>& row) {
    if (!row) return;
    // The listeners hold the model and callback of the old fill. Left in place, a reused row would
    // answer a click for its former model too.
    if (auto* button = row->GetGameObject()->GetComponent<Platform::Button>()) button->onClick.RemoveAllListeners();
    std::erase_if(_tracked, [&row](const auto& r) { return r == row; });
    row->GetGameObject()->SetActive(false);
}

void GenericDisplayListUI::OnDestroyRow(const Platform::Ref<GenericListItemUI>& row) {
    std::erase_if(_tracked, [&row](const auto& r) { return r == row; });
    if (row) Platform::Destroy(row->GetGameObject());
}

std::vector<GenericListItemUI*> GenericDisplayListUI::Tracked() const {
    std::vector<GenericListItemUI*> out;
    for (const auto& row : _tracked)
        if (auto* r = row.Get()) out.push_back(r);
    return out;
}

bool GenericDisplayListUI::IsTracked(const GenericListItemUI* row) const {
    return std::any_of(_tracked.begin(), _tracked.end(), [row](const auto& r) { return r.Is(row); });
}

std::vector<GenericListItemUI*> GenericDisplayListUI::TrackedInSiblingOrder() const {
    auto rows = Tracked();
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) {
        return a->GetGameObject()->SiblingIndex() < b->GetGameObject()->SiblingIndex();
    });
    return rows;
}

GenericListItemUI* GenericDisplayListUI::FetchRow() {
    // A pooled row whose object was destroyed meanwhile is dropped, not handed out.
    for (;;) {
        // Read before Get, which changes the count. With two dead rows in the pool, the first two
        // passes get empty references and go round again, and the third creates a row. If a newly
        // created row is empty as well, trying again would never end, so the result is null.
        const bool fresh = _pool->CountInactive() == 0;
        Platform::Ref<GenericListItemUI> row = _pool->Get();
        if (row) return row.Get();
        if (fresh) return nullptr;
    }
}

void GenericDisplayListUI::SelectOnly(GenericListItemUI* row) {
    for (auto* tracked : Tracked()) tracked->Deselect();
    // A row that is no longer handed out gets no highlight, though the others have lost theirs.
    if (IsTracked(row)) row->Select();
}

void GenericDisplayListUI::SelectAfterCallback(const Platform::Ref<GenericListItemUI>& row,
                                               const std::shared_ptr<ICanDisplayInList>& model, int fill) {
    // An unchanged number means the callback did not refill the list, so the clicked row still
    // shows the clicked model.
    if (fill == _fill) {
        if (row) SelectOnly(row.Get());
        return;
    }
    // The callback refilled the list: the row may show another model now, so the highlight goes to
    // whichever row shows the clicked one, if any.
    GenericListItemUI* showing = nullptr;
    // Matches the same model object, not an equal one. If the list holds it twice, the row tracked
    // last wins.
    for (auto* tracked : Tracked())
        if (tracked->GetGameObject()->ActiveSelf() && tracked->Target == model) showing = tracked;
    if (showing) SelectOnly(showing);
}

void GenericDisplayListUI::SetModels(const std::vector<std::shared_ptr<ICanDisplayInList>>& models, bool selectFirst,
                                     const ClickCallback& clickCallback) {
    if (!_isInitialised) Initialise();
    ClearList();
    // Raised for an empty list too, and copied into each listener. If a click from fill 3 calls
    // SetList, _fill becomes 4 and SelectAfterCallback sees the difference.
    const int fill = ++_fill;
    if (models.empty()) return;

    Platform::Ref<GenericListItemUI> first;
    std::shared_ptr<ICanDisplayInList> firstModel;
    int lowestSibling = 99999;
    int placed = 0;
    for (const auto& model : models) {
        GenericListItemUI* row = FetchRow();
        // Without a row the remaining models are not shown; the rows placed so far stay.
        if (!row) break;
        // Every row goes to its place, so rows show in list order with or without a callback.
        row->GetGameObject()->SetSiblingIndex(placed++);
        row->SetUI(model);
        // Without a callback, first stays empty, so selectFirst has no effect.
        if (!clickCallback) continue;
        if (auto* button = row->GetGameObject()->GetComponent<Platform::Button>()) {
            Platform::Ref<GenericDisplayListUI> self(this);
            Platform::Ref<GenericListItemUI> clicked(row);
            button->onClick.AddListener([self, clicked, model, clickCallback, fill] {
                // The callback runs before the highlight, since it may change which row shows the
                // model.
                clickCallback(model);
                if (self) self->SelectAfterCallback(clicked, model, fill);
            });
        }
        const int sibling = row->GetGameObject()->SiblingIndex();
        // Places are handed out in rising order, so the strict comparison keeps the row of the
        // first model.
        if (sibling < lowestSibling) {
            lowestSibling = sibling;
            first = row;
            firstModel = model;
        }
    }
    if (selectFirst && first && clickCallback) {
        Platform::Ref<GenericDisplayListUI> self(this);
        clickCallback(firstModel);
        if (self) SelectAfterCallback(first, firstModel, fill);
    }
    if (auto* parent = ItemParent.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

void GenericDisplayListUI::RefreshList() {
    for (auto* row : TrackedInSiblingOrder())
        if (row->GetGameObject()->ActiveSelf()) row->Refresh();
}

void GenericDisplayListUI::ClearList() {
    if (!_pool) return;
    // Walks a copy, because each release makes OnRelease erase the row from _tracked.
    for (auto* row : TrackedInSiblingOrder()) _pool->Release(Platform::Ref<GenericListItemUI>(row));
    // Rows destroyed from outside leave the tracked list too.
    std::erase_if(_tracked, [](const auto& r) { return !r.IsAlive(); });
}

void GenericDisplayListUI::CenterOn(GenericListItemUI* row) {
    auto* scroll = ScrollRect.Get();
    if (!scroll || !scroll->Content) return;
    // Brings the layout up to date first, so the positions read below belong to the rows as they
    // are now.
    Platform::Canvas::ForceUpdateCanvases();
    Platform::RectTransform* content = scroll->Content;
    auto* rowRect = row->GetGameObject()->GetComponent<Platform::RectTransform>();
    Platform::RectTransform* viewport =
        scroll->Viewport ? scroll->Viewport : scroll->GetGameObject()->GetComponent<Platform::RectTransform>();
    if (!rowRect || !viewport) return;

    // Work in the viewport's space: move the content so the row's centre meets the view's centre,
    // without leaving the scroll range.
    const Platform::Vector3 rowCentre = viewport->GetTransform().InverseTransformPoint(rowRect->WorldRect().Center());
    const Platform::Rect view = scroll->ViewBounds();
    const Platform::Rect bounds = scroll->ContentBounds();
    // How far the content must move, in viewport units, to bring the row's centre to the middle.
    Platform::Vector2 delta = view.Center() - rowCentre.XY();
    auto clampAxis = [](float move, float contentMin, float contentMax, float viewMin, float viewMax) {
        // Content that fits the view does not move. Past this check lowest is below highest, as
        // std::clamp requires. With a view of 0 to 400 and content of 0 to 1000, the range is -600
        // to 0: a row centred at 700 moves the content by -500, while one at 950 asks for -750 and
        // gets -600.
        if (contentMax - contentMin <= viewMax - viewMin) return 0.0f;
        const float lowest = viewMax - contentMax;   // content's far edge meets the view's far edge
        const float highest = viewMin - contentMin;  // content's near edge meets the view's near edge
        return std::clamp(move, lowest, highest);
    };
    delta.x = scroll->Horizontal ? clampAxis(delta.x, bounds.XMin(), bounds.XMax(), view.XMin(), view.XMax()) : 0;
    delta.y = scroll->Vertical ? clampAxis(delta.y, bounds.YMin(), bounds.YMax(), view.YMin(), view.YMax()) : 0;

    // The content's parent is normally the viewport; convert through world space otherwise.
    const Platform::Vector3 worldFrom = viewport->GetTransform().TransformPoint({0, 0, 0});
    // Subtracting two transformed points cancels the viewport's position and keeps its scale and
    // rotation. At a scale of 2, a move of 100 becomes 200 in world space.
    const Platform::Vector3 worldTo = viewport->GetTransform().TransformPoint({delta.x, delta.y, 0});
    Platform::Vector3 position = content->WorldPosition();
    position += worldTo - worldFrom;
    content->SetWorldPosition(position);
    // Otherwise leftover scrolling speed could carry the content away from the row again.
    scroll->StopMovement();
}

}  // namespace UI
