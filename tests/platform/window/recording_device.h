/*
 * Takes the place of a real window in tests: drawing, sound, music and clipboard calls end up in
 * public fields that a test reads directly, while the size and events are whatever the test put
 * there. SetClip only changes the current clip, which is then copied into each triangle list and
 * text drawn under it. BeginFrame empties the drawing records, but sounds and the frame count go
 * on growing across frames.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/window_device.h"

namespace TestSupport {

// A window device that draws nothing and keeps every call: text is 10 pixels a character wide at
// size 20 (half the size per character), events are handed out as scripted.
class RecordingDevice : public Platform::WindowDevice {
public:
    struct Triangles {
        std::string Sprite;
        std::vector<Platform::DeviceVertex> Vertices;
        std::optional<Platform::Rect> Clip;
    };
    struct Text {
        std::string Content;
        int PixelSize;
        bool Bold;
        Platform::Vector2 TopLeft;
        Platform::Color Color;
        std::optional<Platform::Rect> Clip;
    };
    struct Sound {
        std::string File;
        float Volume;
        float Pitch;
    };

    int Width = 450;
    int Height = 800;
    std::vector<Platform::WindowEvent> Events;
    std::vector<Triangles> Drawn;
    std::vector<Text> Texts;
    std::vector<Sound> Sounds;
    std::string Music;
    // Starts at -1 so that a volume set to 0 can be told from none set at all.
    float MusicVolume = -1;
    std::string Clipboard;
    int Frames = 0;

    bool Open(const Platform::WindowSettings&, std::string&) override { return true; }
    std::string RendererName() const override { return "recording"; }
    bool HasVSync() const override { return false; }
    std::vector<std::string> TakeNotices() override { return {}; }
    void PollEvents(std::vector<Platform::WindowEvent>& out) override {
        // Events are appended to what out already holds and then dropped, so each one is delivered
        // once.
        out.insert(out.end(), Events.begin(), Events.end());
        Events.clear();
    }
    void OutputSize(int& width, int& height) const override {
        width = Width;
        height = Height;
    }
    void BeginFrame(Platform::Color) override {
        // Pointers into Drawn or Texts from the previous frame are invalid after this.
        Drawn.clear();
        Texts.clear();
        _clip.reset();
    }
    void SetClip(const Platform::Rect* clip) override {
        // Copies the rectangle, so the caller's need not outlive the call; null lifts the clip.
        _clip = clip ? std::optional<Platform::Rect>(*clip) : std::nullopt;
    }
    void DrawTriangles(const std::shared_ptr<const Platform::Sprite>& sprite,
                       const std::vector<Platform::DeviceVertex>& vertices) override {
        Drawn.push_back({sprite ? sprite->Name : std::string(), vertices, _clip});
    }
    float TextWidth(const std::string& text, int pixelSize, bool) override {
        // Counts bytes, so a character of several UTF-8 bytes measures wider, and bold makes no
        // difference. "Hot" at size 20 gives 3 * 20 * 0.5 = 30.
        return static_cast<float>(text.size()) * static_cast<float>(pixelSize) * 0.5f;
    }
    void DrawText(const std::string& text, int pixelSize, bool bold, Platform::Vector2 topLeft,
                  Platform::Color color) override {
        Texts.push_back({text, pixelSize, bold, topLeft, color, _clip});
    }
    void EndFrame() override { ++Frames; }
    bool SaveScreenshot(const std::string&, std::string& error) override {
        // Reports failure with a reason, since there are no pixels to save.
        error = "nothing drawn";
        return false;
    }
    bool PlaySound(const std::string& file, float volume, float pitch, std::string&) override {
        // The file is not opened, so a test may name one that does not exist.
        Sounds.push_back({file, volume, pitch});
        return true;
    }
    bool PlayMusic(const std::string& file, float volume, std::string&) override {
        Music = file;
        MusicVolume = volume;
        return true;
    }
    void SetMusicVolume(float volume) override { MusicVolume = volume; }
    void SetClipboardText(const std::string& text) override { Clipboard = text; }
    std::string ClipboardText() override { return Clipboard; }

    // The sprites of the drawn triangle lists, in order; untextured ones as "".
    std::vector<std::string> SpritesDrawn() const {
        std::vector<std::string> names;
        for (const auto& t : Drawn) names.push_back(t.Sprite);
        return names;
    }

private:
    // The clip in force for the next draw call; empty means no clipping.
    std::optional<Platform::Rect> _clip;
};

}  // namespace TestSupport
