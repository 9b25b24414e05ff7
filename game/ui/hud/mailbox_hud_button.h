#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/image.h"

namespace UI {

// The mailbox button's picture: full while mail waits, empty otherwise.
class MailboxHUDButton : public Platform::Component {
public:
    // Sprite names.
    std::string MailBoxEmptyImage;
    std::string MailBoxFullImage;

    void OnMailChanged(std::int32_t count);

    std::string TypeName() const override { return "UI.MailboxHUDButton"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Image> _mailBoxImage;
};

}  // namespace UI
