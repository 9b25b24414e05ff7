#pragma once

#include <string>

#include "platform/services/memory_clipboard.h"

namespace Platform {

class WindowDevice;

// The desktop's clipboard through the open window. Once the window is gone it keeps the text
// itself, so a late copy is not lost or sent to a closed device.
class WindowClipboard : public IClipboard {
public:
    explicit WindowClipboard(WindowDevice& device) : _device(&device) {}

    void SetText(const std::string& text) override;
    std::string Text() override;
    // The window closes: from now on the text stays in this program.
    void Detach() { _device = nullptr; }

private:
    WindowDevice* _device;
    MemoryClipboard _fallback;
};

}  // namespace Platform
