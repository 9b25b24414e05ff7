#pragma once

#include <functional>
#include <memory>

#include "game/definitions/trait_definition.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace UI {

// One trait in the roll's result: the old ones dissolve, the new ones pop in.
class RespecTraitUI : public Platform::Component {
public:
    static constexpr const char* NO_TRAIT_TEXT = "NONE";
    static constexpr const char* DISSOLVE = "_DissolveAmount";

    Platform::Ref<Platform::RectTransform> Trans;
    Platform::Ref<Platform::Image> DisplaySprite;
    Platform::Ref<Platform::Label> DisplayLabel;

    void Set(const std::shared_ptr<Definitions::TraitDefinition>& definition, int level);
    // Dissolves the picture over half a second, then hides the text.
    void Fadeout(std::function<void()> onComplete = {});
    // Shows the row with a punch of its scale, then fades its text in.
    void Pop();

    std::string TypeName() const override { return "UI.RespecTraitUI"; }
};

}  // namespace UI
