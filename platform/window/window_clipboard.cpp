/*
 * Writes each copied text to memory as well as the device, so it can still be read after Detach.
 */
#include "platform/window/window_clipboard.h"

#include "platform/window/window_device.h"

namespace Platform {

void WindowClipboard::SetText(const std::string& text) {
    _fallback.SetText(text);
    if (_device) _device->SetClipboardText(text);
}

std::string WindowClipboard::Text() { return _device ? _device->ClipboardText() : _fallback.Text(); }

}  // namespace Platform
