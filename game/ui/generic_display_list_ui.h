#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/generic_list_item_ui.h"
#include "game/vocabulary/i_can_display_in_list.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/object_pool.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace UI {

// A scrolling list that shows one pooled row per model object.
class GenericDisplayListUI : public Platform::Component {
public:
    // Builds one row object (carrying a GenericListItemUI, and a button for clickable rows) under
    // the given parent.
    using RowTemplate = std::function<Platform::GameObject*(Platform::GameObject* parent)>;
    using RowPool = Platform::ObjectPool<Platform::Ref<GenericListItemUI>>;

    static constexpr int DEFAULT_CAPACITY = 6;
    static constexpr int MAX_SIZE = 10000;

    GenericDisplayListUI() = default;
    // Only stores the references.
    GenericDisplayListUI(Platform::RectTransform* itemParent, RowTemplate prefab, std::shared_ptr<RowPool> pool);

    Platform::Ref<Platform::RectTransform> ItemParent;
    RowTemplate GenericListItemUIPrefab;
    Platform::Ref<Platform::ScrollRect> ScrollRect;

    // Rows handed out by the pool and not returned; a row destroyed from outside no longer counts,
    // though the pool never sees it back.
    int PrefabListCount() const { return static_cast<int>(Tracked().size()); }
    std::vector<GenericListItemUI*> Tracked() const;

    void Initialise();

    // Replaces the shown rows by one row per element, in list order.
    template <class T>
    void SetList(const std::vector<std::shared_ptr<T>>& inputList, bool selectFirst,
                 std::function<void(const std::shared_ptr<T>&)> clickCallback) {
        static_assert(std::is_base_of_v<ICanDisplayInList, T>, "lists show ICanDisplayInList models");
        std::vector<std::shared_ptr<ICanDisplayInList>> models(inputList.begin(), inputList.end());
        ClickCallback callback;
        if (clickCallback)
            callback = [clickCallback](const std::shared_ptr<ICanDisplayInList>& model) {
                clickCallback(std::dynamic_pointer_cast<T>(model));
            };
        SetModels(models, selectFirst, callback);
    }

    // Selects the last shown row whose target matches and scrolls it to the middle of the view.
    template <class T>
    void SelectAndCenterObject(const T* value) {
        GenericListItemUI* match = nullptr;
        for (auto* row : Tracked())
            if (row->GetGameObject()->ActiveSelf() && row->MatchTargetOf<T>(value)) match = row;
        if (!match) return;
        match->Select();
        CenterOn(match);
    }

    void RefreshList();
    void ClearList();

    std::string TypeName() const override { return "UI.GenericDisplayListUI"; }

protected:
    void Awake() override;

private:
    using ClickCallback = std::function<void(const std::shared_ptr<ICanDisplayInList>&)>;

    void SetModels(const std::vector<std::shared_ptr<ICanDisplayInList>>& models, bool selectFirst,
                   const ClickCallback& clickCallback);
    GenericListItemUI* FetchRow();
    void SelectOnly(GenericListItemUI* row);
    // The highlight after a click callback of the given fill of the list.
    void SelectAfterCallback(const Platform::Ref<GenericListItemUI>& row,
                             const std::shared_ptr<ICanDisplayInList>& model, int fill);
    bool IsTracked(const GenericListItemUI* row) const;
    // The tracked rows in sibling order.
    std::vector<GenericListItemUI*> TrackedInSiblingOrder() const;
    void CenterOn(GenericListItemUI* row);

    Platform::Ref<GenericListItemUI> CreateRow();
    void OnGet(const Platform::Ref<GenericListItemUI>& row);
    void OnRelease(const Platform::Ref<GenericListItemUI>& row);
    void OnDestroyRow(const Platform::Ref<GenericListItemUI>& row);

    std::shared_ptr<RowPool> _pool;
    std::vector<Platform::Ref<GenericListItemUI>> _tracked;
    bool _isInitialised = false;
    // Counts the fills, so a click callback can tell that it refilled the list.
    int _fill = 0;
};

}  // namespace UI
