#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/sprite.h"
#include "platform/core/math.h"
#include "platform/ui/rect.h"

namespace Platform {

// What the window asks of the drawing and sound library behind it. The library lives in a module
// loaded only when a window opens, so this interface carries plain values only. Positions are
// window pixels with the origin at the top left.
struct DeviceVertex {
    Vector2 Position;
    Vector2 Uv;
    Color Tint = Color::White();
};

struct WindowEvent {
    enum class Kind {
        Close,
        Resized,
        FocusLost,
        FocusGained,
        PointerDown,
        PointerMove,
        PointerUp,
        // Amount > 0 zooms in: wheel steps or a two-finger pinch.
        Zoom,
        TextTyped,
        Backspace,
        Submit,
        // The developer console's key.
        ToggleConsole,
        // The operating system says memory is running low.
        LowMemory,
    };
    Kind Type = Kind::Close;
    Vector2 Position;
    float Amount = 0;
    std::string Text;
};

struct WindowSettings {
    std::string Title;
    int Width = 450;
    int Height = 800;
    bool VSync = true;
    std::string FontFile;
    std::string BoldFontFile;
    std::string EmojiFontFile;
};

class WindowDevice {
public:
    virtual ~WindowDevice() = default;

    virtual bool Open(const WindowSettings& settings, std::string& error) = 0;
    // "accelerated" or "software", and whether presenting waits for the display.
    virtual std::string RendererName() const = 0;
    virtual bool HasVSync() const = 0;
    // Things worth a log line that came up since the last call (no sound device, a missing font).
    virtual std::vector<std::string> TakeNotices() = 0;
    virtual void PollEvents(std::vector<WindowEvent>& out) = 0;
    // Drawable size in pixels.
    virtual void OutputSize(int& width, int& height) const = 0;

    virtual void BeginFrame(Color clear) = 0;
    // Limits drawing to a rectangle (top-left origin), or lifts the limit when `clip` is null.
    virtual void SetClip(const Rect* clip) = 0;
    // Triangles (three vertices each), textured with the sprite when one is given.
    virtual void DrawTriangles(const std::shared_ptr<const Sprite>& sprite,
                               const std::vector<DeviceVertex>& vertices) = 0;
    // Width in pixels of a line of text at a pixel size.
    virtual float TextWidth(const std::string& text, int pixelSize, bool bold) = 0;
    // Draws a line of text with its top-left corner at `topLeft`.
    virtual void DrawText(const std::string& text, int pixelSize, bool bold, Vector2 topLeft, Color color) = 0;
    virtual void EndFrame() = 0;
    // The last finished frame as a PNG file.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;

    // Sounds are files; a volume is 0..1; a pitch above 1 plays faster and higher, below 1 slower
    // and lower.
    virtual bool PlaySound(const std::string& file, float volume, float pitch, std::string& error) = 0;
    virtual bool PlayMusic(const std::string& file, float volume, std::string& error) = 0;
    virtual void SetMusicVolume(float volume) = 0;

    // The system clipboard.
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;

    // A message the player must read before the program goes on, shown without an open window;
    // false with the reason when it cannot be shown.
    virtual bool ShowMessage(const std::string& title, const std::string& text, std::string& error) {
        (void)title;
        (void)text;
        error = "this device shows no messages";
        return false;
    }
};

}  // namespace Platform

// The module's one entry point.
extern "C" {
using IdleCreateWindowDeviceFn = Platform::WindowDevice* (*)();
}
#define IDLE_CREATE_WINDOW_DEVICE_SYMBOL "IdleCreateWindowDevice"
