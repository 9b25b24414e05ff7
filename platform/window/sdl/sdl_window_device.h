#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/window/sdl/texture_atlas.h"
#include "platform/window/window_device.h"

namespace Platform {

// The window device on SDL2: a resizable window with SDL's accelerated renderer (its software
// renderer where there is none), SDL2_ttf text, SDL2_image files and SDL2_mixer sound. Each frame
// is drawn into a texture first, so the last frame can always be saved.
class SdlWindowDevice : public WindowDevice {
public:
    ~SdlWindowDevice() override;

    bool Open(const WindowSettings& settings, std::string& error) override;
    std::string RendererName() const override { return _rendererName; }
    bool HasVSync() const override { return _vsync; }
    std::vector<std::string> TakeNotices() override;
    void PollEvents(std::vector<WindowEvent>& out) override;
    void OutputSize(int& width, int& height) const override;

    void BeginFrame(Color clear) override;
    void SetClip(const Rect* clip) override;
    void DrawTriangles(const std::shared_ptr<const Sprite>& sprite, const std::vector<DeviceVertex>& vertices) override;
    float TextWidth(const std::string& text, int pixelSize, bool bold) override;
    void DrawText(const std::string& text, int pixelSize, bool bold, Vector2 topLeft, Color color) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;

    bool PlaySound(const std::string& file, float volume, float pitch, std::string& error) override;
    bool PlayMusic(const std::string& file, float volume, std::string& error) override;
    void SetMusicVolume(float volume) override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;
    bool ShowMessage(const std::string& title, const std::string& text, std::string& error) override;

private:
    // A loaded sound at one pitch; the samples of a resampled one live here while it may play.
    struct PitchedChunk {
        Mix_Chunk* Chunk = nullptr;
        std::vector<std::int16_t> Samples;
    };
    // Pitches are played in steps of a hundredth, so at most a few hundred copies of a sound exist.
    static constexpr float PITCH_STEPS = 100;
    static constexpr float MIN_AUDIBLE_PITCH = 0.1f;
    Mix_Chunk* LoadedChunk(const std::string& file, std::string& error);
    Mix_Chunk* ChunkAtPitch(const std::string& file, Mix_Chunk* original, float pitch);

    struct CachedTexture {
        std::weak_ptr<const Sprite> Owner;
        TextureAtlas::Slot Slot;
    };
    struct CachedText {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        long LastFrame = 0;
    };
    using TextKey = std::tuple<std::string, int, bool>;

    bool CreateRenderer(bool vsync);
    bool EnsureFrameTarget();
    void OpenAudio();
    TTF_Font* Font(int pixelSize, bool bold);
    // Where the sprite's picture lies; an empty slot when it could not be made.
    TextureAtlas::Slot TextureOf(const std::shared_ptr<const Sprite>& sprite);
    SDL_Surface* SurfaceOf(const Sprite& sprite);
    void DropUnused();
    Vector2 ToOutput(int x, int y) const;

    WindowSettings _settings;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _frame = nullptr;
    std::unique_ptr<TextureAtlas> _atlas;
    int _frameWidth = 0;
    int _frameHeight = 0;
    std::string _rendererName;
    bool _vsync = false;
    bool _videoStarted = false;
    bool _ttfStarted = false;
    bool _audioOpen = false;
    long _frameNumber = 0;
    TTF_Font* _emoji = nullptr;
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
    std::unordered_map<const Sprite*, CachedTexture> _textures;
    std::map<TextKey, CachedText> _texts;
    std::map<TextKey, float> _widths;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<std::pair<std::string, int>, PitchedChunk> _pitched;
    Mix_Music* _music = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<DeviceVertex> _clipped;
    // How far past the window a triangle may reach before it is cut to it: the software renderer
    // reads outside its pictures for triangles that reach past the screen.
    static constexpr float CLIP_MARGIN = 0;
    std::vector<std::string> _notices;
};

}  // namespace Platform
