#pragma once

#include <memory>

#include "game/architecture/signals/signal.h"
#include "game/definitions/decoration_definition.h"
#include "platform/runtime/component.h"
#include "platform/world/sprite_renderer.h"

namespace World {

// Shows the workshop's chosen table, or the default one while none is chosen.
class TableController : public Platform::Component {
public:
    Platform::Ref<Platform::SpriteRenderer> Renderer;
    std::shared_ptr<Definitions::DecorationDefinition> Default;

    std::string TypeName() const override { return "TableController"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const std::shared_ptr<Definitions::DecorationDefinition>& table);

    ::Architecture::Signals::Subscription _changed;
};

}  // namespace World
