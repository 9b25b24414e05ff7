#pragma once

#include <memory>

#include "game/architecture/signals/signal.h"
#include "game/definitions/decoration_definition.h"
#include "game/world/edit_fade.h"
#include "platform/runtime/component.h"

namespace World {

// The scene object of one rug or structure decoration; in edit mode it stays opaque while its own
// layer is edited and fades otherwise.
class WorldDecoration : public Platform::Component {
public:
    std::shared_ptr<Definitions::DecorationDefinition> Definition;

    std::string TypeName() const override { return "WorldDecoration"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEditCategory(Definitions::DecorationLayer layer);

    EditFade _fade;
    ::Architecture::Signals::Subscription _category;
};

}  // namespace World
