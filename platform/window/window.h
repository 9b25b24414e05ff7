#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/console_overlay.h"
#include "platform/window/window_device.h"

namespace Platform {

class DeviceAudioOutput;
class ScenePainter;
class WindowClipboard;

// The window back end: opens the drawing and sound module, turns its events into touches, text
// entry, focus changes and screen sizes, draws the loaded scenes each frame and lends the
// desktop's clipboard to the services. Headless runs
// never make one, so they load no window library.
class Window {
public:
    // True when a display server can be reached (DISPLAY or WAYLAND_DISPLAY is set).
    static bool DisplayAvailable();
    // The module file: beside the program, else where the build put it.
    static std::string ModulePath();
    // Shows a message box through the window module, with no window open; false with the reason.
    static bool ShowMessage(const std::string& title, const std::string& text, std::string& error);

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Loads the module and opens the window; false with the reason.
    bool Open(const WindowSettings& settings, std::string& error);
    // Opens the window on a device at hand (tests use a scripted one).
    bool Attach(std::unique_ptr<WindowDevice> device, const WindowSettings& settings, std::string& error);
    // Applies the events that arrived since the last call. False once the player closed the window.
    bool PumpEvents();
    // Draws the scenes and shows the frame.
    void Draw();
    bool SaveScreenshot(const std::string& path, std::string& error);
    std::string RendererName() const;
    WindowDevice* Device() { return _device.get(); }
    // Nothing before the window opens.
    ScenePainter* Painter() { return _painter.get(); }

    // The usual window of the game: a phone-shaped portrait window, DejaVu text, Noto emoji.
    static WindowSettings DefaultSettings(const std::string& title);

private:
    // Loads the module and makes its device, not yet open.
    std::unique_ptr<WindowDevice> LoadDevice(std::string& error);
    void Apply(const WindowEvent& event);
    void FollowSize();
    void FlushMove();
    static void TypeIntoFocusedField(const WindowEvent& event);

    void* _module = nullptr;
    std::unique_ptr<WindowDevice> _device;
    std::unique_ptr<ScenePainter> _painter;
    std::unique_ptr<DeviceAudioOutput> _audio;
    std::shared_ptr<WindowClipboard> _clipboard;
    std::vector<WindowEvent> _events;
    ConsoleOverlay _console;
    bool _pointerDown = false;
    std::optional<Vector2> _pendingMove;
    bool _closed = false;
};

}  // namespace Platform
