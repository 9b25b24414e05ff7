#pragma once

#include <functional>
#include <memory>

#include "game/definitions/trait_definition.h"
#include "game/ui/generic_list_item_ui.h"
#include "platform/ui/label.h"

namespace UI {

// One trait in the roll's result: the old ones dissolve, the new ones pop in.
class RespecTraitUI : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.RespecTraitUI")

    static constexpr const char* NO_TRAIT_TEXT = "NONE";
    static constexpr const char* DISSOLVE = "_DissolveAmount";

    using GenericListItemUI::SetUI;
    void Set(const std::shared_ptr<Definitions::TraitDefinition>& definition, int level);
    // Dissolves the picture over half a second, then hides the text.
    void Fadeout(std::function<void()> onComplete = {});
    // Shows the row with a punch of its scale, then fades its text in.
    void Pop();
};

}  // namespace UI
