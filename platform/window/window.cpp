/*
 * Loads the drawing and sound library at run time and runs the window on the device it makes. Open
 * loads the module, then Attach opens the device and builds the painter, audio output and
 * clipboard on it. PumpEvents feeds the device's events into Input, Runtime, Screen, the console
 * and the focused text field, while Draw updates sound, paints and ends the frame. The helpers
 * share the one device, so it must outlive their use of it, and the module must outlive the
 * device.
 */
#include "platform/window/window.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audio/device_audio_output.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "platform/services/services.h"
#include "platform/ui/input_field.h"
#include "platform/ui/screen.h"
#include "platform/window/recipe_painter.h"
#include "platform/window/scene_painter.h"
#include "platform/window/window_clipboard.h"

#ifndef IDLE_WINDOW_MODULE
// With no path defined by the build, this bare name leaves dlopen to look through the system's
// library search path.
#define IDLE_WINDOW_MODULE "libidle_window_sdl.so"
#endif

namespace Platform {

namespace {

constexpr const char* MODULE_FILE = "libidle_window_sdl.so";

// A variable that is set but empty counts as unset.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The system's one low-memory warning reaches the components and the memory-usage listeners, which
// take it as high usage (there is no finer level on the desktop).
void NotifyLowMemory() {
    Runtime::Current().NotifyLowMemory();
    Runtime::Current().NotifyMemoryUsage(MemoryUsage::High);
}

}  // namespace

bool Window::DisplayAvailable() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

std::string Window::ModulePath() {
    // The error code keeps a failed read or lookup from throwing; in either case the build's own
    // path is the answer.
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto beside = program.parent_path() / MODULE_FILE;
        if (std::filesystem::exists(beside, ec)) return beside.string();
    }
    return IDLE_WINDOW_MODULE;
}

WindowSettings Window::DefaultSettings(const std::string& title) {
    WindowSettings settings;
    settings.Title = title;
    settings.FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    settings.BoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    settings.EmojiFontFile = RecipePainter::EMOJI_FONT_FILE;
    return settings;
}

Window::Window() = default;

Window::~Window() {
    if (_clipboard) {
        // Detach comes first because others may still hold the shared clipboard after the device
        // is gone. The service is then cleared only if it still points at this clipboard, so one
        // installed later stays in place.
        _clipboard->Detach();
        if (Services::CurrentClipboard() == _clipboard.get()) Services::SetClipboard(nullptr);
    }
    // The audio output and the painter were built on the device, so they go before it. The
    // device's code, its destructor included, lives in the module, so dlclose comes last.
    _audio.reset();
    _painter.reset();
    _device.reset();
    if (_module) dlclose(_module);
}

std::unique_ptr<WindowDevice> Window::LoadDevice(std::string& error) {
    const std::string path = ModulePath();
    // RTLD_NOW makes missing functions fail here instead of at their first call. The handle goes
    // straight into the member, so the destructor unloads the module even when a later step fails.
    _module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!_module) {
        const char* why = dlerror();
        error = "cannot load the window module '" + path + "': " + (why ? why : "unknown error");
        return nullptr;
    }
    auto create = reinterpret_cast<IdleCreateWindowDeviceFn>(dlsym(_module, IDLE_CREATE_WINDOW_DEVICE_SYMBOL));
    if (!create) {
        error = "the window module '" + path + "' has no entry point";
        return nullptr;
    }
    std::unique_ptr<WindowDevice> device(create());
    if (!device) error = "the window module '" + path + "' made no device";
    return device;
}

bool Window::ShowMessage(const std::string& title, const std::string& text, std::string& error) {
    // Declared before the device so that it is destroyed after it: its destructor unloads the
    // module that holds the device's code.
    Window window;
    std::unique_ptr<WindowDevice> device = window.LoadDevice(error);
    if (!device) return false;
    return device->ShowMessage(title, text, error);
}

bool Window::Open(const WindowSettings& settings, std::string& error) {
    std::unique_ptr<WindowDevice> device = LoadDevice(error);
    if (!device) return false;
    // Pictures drawn in memory (the creature stage) get their emoji from the module too.
    std::string painterError;
    // A failure here costs a warning, and the window still opens.
    if (!RecipePainter::LoadModule(painterError)) Log::Write(LogLevel::Warning, painterError);
    return Attach(std::move(device), settings, error);
}

bool Window::Attach(std::unique_ptr<WindowDevice> device, const WindowSettings& settings, std::string& error) {
    // A device that fails to open is freed with the parameter, and no member has been touched yet.
    if (!device->Open(settings, error)) return false;
    _device = std::move(device);
    for (const std::string& notice : _device->TakeNotices()) Log::Write(LogLevel::Warning, notice);
    Log::Write(LogLevel::Info, "Window open with the " + _device->RendererName() + " renderer" +
                                   (_device->HasVSync() ? ", in step with the display." : "."));
    _painter = std::make_unique<ScenePainter>(*_device);
    _audio = std::make_unique<DeviceAudioOutput>(*_device);
    _clipboard = std::make_shared<WindowClipboard>(*_device);
    Services::SetClipboard(_clipboard);
    FollowSize();
    return true;
}

void Window::FollowSize() {
    int width = 0, height = 0;
    _device->OutputSize(width, height);
    // A zero size is ignored, so Screen keeps its last usable size, and an unchanged size causes
    // no call.
    if (width > 0 && height > 0 && (width != Screen::Width() || height != Screen::Height()))
        Screen::SetSize(width, height);
}

bool Window::PumpEvents() {
    if (!_device) return false;
    _events.clear();
    _device->PollEvents(_events);
    for (const WindowEvent& event : _events) Apply(event);
    // Sends the batch's last motion, unless a release or a new press has already flushed it.
    FlushMove();
    _console.AfterEvents();
    return !_closed;
}

void Window::TypeIntoFocusedField(const WindowEvent& event) {
    for (InputField* field : Runtime::Current().Scenes().FindObjectsOfType<InputField>()) {
        // The first focused field found takes the event and ends the search; with none focused,
        // the input is dropped.
        if (!field->IsFocused()) continue;
        if (event.Type == WindowEvent::Kind::TextTyped) field->Type(event.Text);
        else if (event.Type == WindowEvent::Kind::Backspace) field->Backspace();
        else field->Submit();
        return;
    }
}

void Window::Apply(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    // Device y grows downwards and screen y upwards: at a screen height of 800, a device y of 100
    // becomes 700.
    const Vector2 screen{event.Position.x, static_cast<float>(Screen::Height()) - event.Position.y};
    switch (event.Type) {
        case Kind::Close: _closed = true; break;
        case Kind::Resized: FollowSize(); break;
        case Kind::FocusLost: Runtime::Current().SetFocus(false); break;
        case Kind::FocusGained: Runtime::Current().SetFocus(true); break;
        case Kind::LowMemory: NotifyLowMemory(); break;
        case Kind::PointerDown:
            FlushMove();
            Input::SetPointerPosition(screen);
            Input::BeginTouch(0, screen);
            _pointerDown = true;
            break;
        case Kind::PointerMove:
            // The pointer follows each motion at once, pressed or not; the touch waits for
            // FlushMove, and a newer position replaces the pending one.
            Input::SetPointerPosition(screen);
            // The touch list takes one change per frame, so a burst of motion becomes one move.
            if (_pointerDown) _pendingMove = screen;
            break;
        case Kind::PointerUp:
            // A release without a press seen here is ignored, so EndTouch is not called for a
            // touch that never began.
            if (!_pointerDown) break;
            // The last motion must reach the touch before it ends; left pending, it would be sent
            // after EndTouch.
            FlushMove();
            Input::SetPointerPosition(screen);
            Input::EndTouch(0);
            _pointerDown = false;
            break;
        case Kind::Zoom: Input::AddZoom(event.Amount); break;
        case Kind::TextTyped:
        case Kind::Backspace:
        case Kind::Submit: TypeIntoFocusedField(event); break;
        case Kind::ToggleConsole: _console.Toggle(); break;
    }
}

void Window::FlushMove() {
    if (!_pendingMove) return;
    Input::MoveTouch(0, *_pendingMove);
    _pendingMove.reset();
}

void Window::Draw() {
    if (!_device) return;
    _audio->Update();
    _painter->Paint();
    _device->EndFrame();
    for (const std::string& notice : _device->TakeNotices()) Log::Write(LogLevel::Warning, notice);
}

bool Window::SaveScreenshot(const std::string& path, std::string& error) {
    if (!_device) {
        error = "the window is not open";
        return false;
    }
    return _device->SaveScreenshot(path, error);
}

std::string Window::RendererName() const { return _device ? _device->RendererName() : std::string(); }

}  // namespace Platform
