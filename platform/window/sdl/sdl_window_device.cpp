/*
 * Drives a window, its drawing and its sound through SDL2. Open starts the parts in order of need;
 * sound or an emoji font that fails leaves a notice instead of an error. A frame runs BeginFrame,
 * the draw calls, then EndFrame: drawing goes into the _frame texture, which EndFrame copies to
 * the window and SaveScreenshot can read back afterwards. Sprites, texts, widths, fonts and sounds
 * are looked up in caches and made on a miss. EndFrame sweeps out stale texts and the entries of
 * dead sprites now and then, while fonts and sounds stay until the destructor.
 */
#include "platform/window/sdl/sdl_window_device.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/pitch_resampler.h"
#include "platform/window/sdl/recipe_art.h"
#include "platform/window/triangle_clip.h"

namespace Platform {

namespace {

// A text's texture goes once its last draw is more than this many frames back. DropUnused runs at
// frame numbers divisible by 60, so a text last drawn in frame 1 is 119 frames old at frame 120
// and stays, then goes at frame 180.
constexpr long TEXT_KEEP_FRAMES = 120;
// TextWidth compares with this before it inserts, so the cache can reach 20001 entries; the next
// new width empties it whole.
constexpr std::size_t WIDTH_CACHE_LIMIT = 20000;

// Clamping comes before the cast because a Uint8 would wrap: 1.2 becomes 255, not 50. Halves round
// away from zero, so 0.5 gives 127.5 and then 128.
SDL_Color ToSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

}  // namespace

// Textures go before the renderer that owns them, fonts before TTF_Quit, and SDL_Quit comes last.
// The null checks and the started flags let this run after an Open that stopped halfway, which is
// why Open returns on failure without cleaning up.
SdlWindowDevice::~SdlWindowDevice() {
    for (auto& [key, text] : _texts) SDL_DestroyTexture(text.Texture);
    if (_atlas)
        for (auto& [key, texture] : _textures) _atlas->Release(texture.Slot);
    _atlas.reset();
    if (_frame) SDL_DestroyTexture(_frame);
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
    if (_emoji) TTF_CloseFont(_emoji);
    if (_audioOpen) {
        // The mixer reads samples on its own thread, so playback stops before the chunks and music
        // are freed.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (_music) Mix_FreeMusic(_music);
        // This frees the chunk's header; the samples belong to the vector beside it, which lives
        // until the map itself is destroyed after this body.
        for (auto& [key, pitched] : _pitched) Mix_FreeChunk(pitched.Chunk);
        for (auto& [file, chunk] : _chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_ttfStarted) TTF_Quit();
    if (_videoStarted) SDL_Quit();
}

bool SdlWindowDevice::Open(const WindowSettings& settings, std::string& error) {
    _settings = settings;
    // SDL reads this hint when a texture is created, so it has to be set before the atlas, text
    // and frame textures exist.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A trackpad's fingers arrive as gestures, not as extra mouse buttons.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SdlError("cannot start the video system");
        return false;
    }
    _videoStarted = true;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    _window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.Width,
                               settings.Height, flags);
    if (!_window) {
        error = SdlError("cannot open the window");
        return false;
    }
    if (!CreateRenderer(settings.VSync)) {
        error = SdlError("cannot make a renderer");
        return false;
    }
    // Needs the renderer, since the atlas asks it for the largest texture size to choose its page
    // size.
    _atlas = std::make_unique<TextureAtlas>(_renderer);
    if (TTF_Init() != 0) {
        error = SdlError("cannot start the text renderer");
        return false;
    }
    _ttfStarted = true;
    // Opening one regular size now turns a bad font path into an error at start. Regular is also
    // what Font falls back to when a bold file will not open.
    if (!Font(16, false)) {
        error = "cannot open the font '" + settings.FontFile + "': " + TTF_GetError();
        return false;
    }
    _emoji = TTF_OpenFont(settings.EmojiFontFile.c_str(), RecipeArt::EMOJI_STRIKE);
    if (!_emoji)
        _notices.push_back("No emoji font at '" + settings.EmojiFontFile + "': sprites show their backdrops only");
    // SDL_TEXTINPUT events, which PollEvents turns into TextTyped, arrive only while text input is
    // on.
    SDL_StartTextInput();
    OpenAudio();
    if (!EnsureFrameTarget()) {
        error = SdlError("cannot make the frame texture");
        return false;
    }
    return true;
}

// Asks for an accelerated renderer first, then a software one without vsync. Both must support
// target textures, because each frame is drawn into one. On failure _renderer stays null and SDL's
// error is left for Open to report.
bool SdlWindowDevice::CreateRenderer(bool vsync) {
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync);
    _rendererName = "accelerated";
    if (!_renderer) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        _rendererName = "software";
    }
    if (!_renderer) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        // Taken from what the renderer reports, not from the setting, so HasVSync tells what was
        // granted.
        _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        if (info.flags & SDL_RENDERER_SOFTWARE) _rendererName = "software";
        _rendererName += std::string(" (") + info.name + ")";
    }
    // Triangles drawn without a texture use the renderer's own blend mode, so this lets their
    // tint's alpha show what is beneath.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return true;
}

// Failure here is not fatal: _audioOpen stays false, and the sound and music methods test it
// before they touch the mixer.
void SdlWindowDevice::OpenAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _notices.push_back(SdlError("Sound is off: no sound device"));
        return;
    }
    // Signed 16-bit stereo at 44100 Hz. ChunkAtPitch resamples this sample format alone. A buffer
    // of 1024 frames is about 23 ms of sound.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        _notices.push_back(std::string("Sound is off: ") + Mix_GetError());
        // Undone here because the destructor shuts the audio subsystem only when _audioOpen is
        // set.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Up to 16 sounds play at once; PlaySound drops one that finds no free channel.
    Mix_AllocateChannels(16);
    _audioOpen = true;
}

std::vector<std::string> SdlWindowDevice::TakeNotices() {
    std::vector<std::string> out;
    // The swap empties _notices, so a notice is handed out once.
    out.swap(_notices);
    return out;
}

void SdlWindowDevice::OutputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) SDL_GetWindowSize(_window, &width, &height);
}

Vector2 SdlWindowDevice::ToOutput(int x, int y) const {
    // Mouse positions come in window units; drawing is in output pixels.
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    OutputSize(ow, oh);
    // With a window 800 units wide and an output of 1600 pixels the scale is 2, so x = 100 becomes
    // 200. A window of zero size keeps a scale of 1 instead of dividing by zero.
    const float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// Appends to `out` without clearing it. In the switch, `break` leads to the push at the end of the
// loop, while `continue` drops the SDL event, so a new case must choose between them.
void SdlWindowDevice::PollEvents(std::vector<WindowEvent>& out) {
    using Kind = WindowEvent::Kind;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        WindowEvent event;
        switch (e.type) {
            case SDL_QUIT: event.Type = Kind::Close; break;
            case SDL_APP_LOWMEMORY: event.Type = Kind::LowMemory; break;
            case SDL_WINDOWEVENT:
                // The event carries no size: EnsureFrameTarget reads the new one when the next
                // frame begins.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) event.Type = Kind::Resized;
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) event.Type = Kind::FocusLost;
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) event.Type = Kind::FocusGained;
                else if (e.window.event == SDL_WINDOWEVENT_CLOSE) event.Type = Kind::Close;
                else continue;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) continue;
                event.Type = e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp;
                event.Position = ToOutput(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                event.Type = Kind::PointerMove;
                event.Position = ToOutput(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEWHEEL:
                event.Type = Kind::Zoom;
                // The precise value keeps the fractions of a notch that smooth wheels and
                // trackpads send.
                event.Amount = e.wheel.preciseY;
                break;
            case SDL_MULTIGESTURE:
                // Two fingers spreading apart zoom in, like a wheel turned away.
                if (e.mgesture.numFingers != 2 || e.mgesture.dDist == 0) continue;
                event.Type = Kind::Zoom;
                // SDL gives the distance as a share of the touch surface, so a spread of 0.05
                // counts as 1, like one wheel notch. Pinching together gives a negative amount.
                event.Amount = e.mgesture.dDist * 20;
                break;
            case SDL_TEXTINPUT:
                event.Type = Kind::TextTyped;
                event.Text = e.text.text;
                break;
            case SDL_KEYDOWN:
                // Repeats of a held key also come as SDL_KEYDOWN, so holding Backspace yields a
                // stream of Backspace events. Printable keys are dropped here because their
                // letters arrive as SDL_TEXTINPUT.
                if (e.key.keysym.sym == SDLK_BACKSPACE) event.Type = Kind::Backspace;
                else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    event.Type = Kind::Submit;
                else if (e.key.keysym.sym == SDLK_F1) event.Type = Kind::ToggleConsole;
                else continue;
                break;
            default: continue;
        }
        out.push_back(std::move(event));
    }
}

// Makes the frame texture match the output size and keeps it when nothing changed. A new texture
// loses the old picture. If creation fails, _frame is null, so the next call tries again even at
// the same size.
bool SdlWindowDevice::EnsureFrameTarget() {
    int width = 0, height = 0;
    OutputSize(width, height);
    // SDL refuses a texture with a side of zero, which an output without area would ask for.
    width = std::max(1, width);
    height = std::max(1, height);
    if (_frame && width == _frameWidth && height == _frameHeight) return true;
    if (_frame) SDL_DestroyTexture(_frame);
    _frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    _frameWidth = width;
    _frameHeight = height;
    return _frame != nullptr;
}

void SdlWindowDevice::BeginFrame(Color clear) {
    ++_frameNumber;
    EnsureFrameTarget();
    SDL_SetRenderTarget(_renderer, _frame);
    const SDL_Color c = ToSdl(clear);
    // The clear colour's own alpha is ignored, so the frame starts out opaque.
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
}

void SdlWindowDevice::SetClip(const Rect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // Casting cuts the fractions off separately: X 10.7 with Width 20.6 clips from 10 to 30.
    // Negative sizes become 0.
    const SDL_Rect r{static_cast<int>(clip->X), static_cast<int>(clip->Y), std::max(0, static_cast<int>(clip->Width)),
                     std::max(0, static_cast<int>(clip->Height))};
    SDL_RenderSetClipRect(_renderer, &r);
}

// Tries the sprite's own pixels, then its file, then its recipe; a file that fails to decode ends
// the search. The caller owns the surface and must free it. Null means there is no picture.
SDL_Surface* SdlWindowDevice::SurfaceOf(const Sprite& sprite) {
    // The byte count is worked out in size_t so that large sides cannot overflow an int. A 2 by 3
    // sprite needs 24 bytes; with fewer, the pixels are passed over.
    if (!sprite.Rgba.empty() && sprite.Width > 0 && sprite.Height > 0 &&
        sprite.Rgba.size() >= static_cast<std::size_t>(sprite.Width) * static_cast<std::size_t>(sprite.Height) * 4) {
        // The view borrows the sprite's bytes and is only read from, which is what makes the
        // const_cast acceptable. The duplicate owns its pixels, so the result does not depend on
        // the sprite's lifetime.
        SDL_Surface* view =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(sprite.Rgba.data()), sprite.Width,
                                               sprite.Height, 32, sprite.Width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!view) return nullptr;
        SDL_Surface* copy = SDL_DuplicateSurface(view);
        SDL_FreeSurface(view);
        return copy;
    }
    if (!sprite.SourceFile.empty()) {
        SDL_Surface* loaded = IMG_Load(sprite.SourceFile.c_str());
        if (!loaded) _notices.push_back("Sprite '" + sprite.Name + "' could not be decoded: " + IMG_GetError());
        return loaded;
    }
    if (sprite.Recipe && sprite.Width > 0 && sprite.Height > 0)
        return RecipeArt::Paint(*sprite.Recipe, sprite.Width, sprite.Height, _emoji);
    return nullptr;
}

// The cache is keyed by address, and the weak pointer tells whether the sprite that was cached
// there is still alive. A failed picture is cached too, as an empty slot, so its file is not
// decoded, and its notice not repeated, on each draw.
TextureAtlas::Slot SdlWindowDevice::TextureOf(const std::shared_ptr<const Sprite>& sprite) {
    auto it = _textures.find(sprite.get());
    if (it != _textures.end()) {
        if (!it->second.Owner.expired()) return it->second.Slot;
        // Another sprite now lives at the old one's address.
        _atlas->Release(it->second.Slot);
        _textures.erase(it);
    }
    TextureAtlas::Slot slot;
    if (SDL_Surface* surface = SurfaceOf(*sprite)) {
        // The atlas copies the pixels to a texture, so the surface can be freed at once.
        slot = _atlas->Add(surface);
        SDL_FreeSurface(surface);
    }
    // A picture that could not be made draws as its tint alone (the reason was noted).
    _textures[sprite.get()] = {sprite, slot};
    return slot;
}

void SdlWindowDevice::DrawTriangles(const std::shared_ptr<const Sprite>& sprite,
                                    const std::vector<DeviceVertex>& vertices) {
    // With no sprite the slot has a null texture, and the triangles are filled with their tints.
    const TextureAtlas::Slot slot = sprite ? TextureOf(sprite) : TextureAtlas::Slot{};
    const SDL_FRect& a = slot.Area;
    int width = 0, height = 0;
    OutputSize(width, height);
    const auto band = TriangleClip::AroundWindow(width, height, CLIP_MARGIN);
    const std::vector<DeviceVertex>* drawn = &vertices;
    // Vertices that all lie inside the band are used in place. Otherwise the cut triangles go to
    // _clipped, a member like _vertices so that its memory is reused from call to call.
    if (!TriangleClip::AllInside(vertices, band)) {
        TriangleClip::Clip(vertices, band, _clipped);
        drawn = &_clipped;
    }
    _vertices.resize(drawn->size());
    for (std::size_t i = 0; i < drawn->size(); ++i) {
        const DeviceVertex& v = (*drawn)[i];
        // Maps a position in the sprite to one in its atlas page: with a.x = 0.25 and a.w = 0.125,
        // a Uv.x of 0.5 becomes 0.3125.
        _vertices[i] =
            SDL_Vertex{{v.Position.x, v.Position.y}, ToSdl(v.Tint), {a.x + v.Uv.x * a.w, a.y + v.Uv.y * a.h}};
    }
    // No index list is given, so three vertices in a row make one triangle.
    SDL_RenderGeometry(_renderer, slot.Texture, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
}

// Fonts are opened once for each clamped size and style and stay owned by _fonts, so callers must
// not close them. Null means that the regular file would not open either.
TTF_Font* SdlWindowDevice::Font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 400);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    const std::string& file = bold && !_settings.BoldFontFile.empty() ? _settings.BoldFontFile : _settings.FontFile;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    // Goes round once more at most, since the second call asks for regular. The font found is
    // stored under its regular key.
    if (!font && bold) return Font(pixelSize, false);
    if (font) _fonts[key] = font;
    return font;
}

float SdlWindowDevice::TextWidth(const std::string& text, int pixelSize, bool bold) {
    TextKey key{text, pixelSize, bold};
    if (auto it = _widths.find(key); it != _widths.end()) return it->second;
    int w = 0, h = 0;
    TTF_Font* font = Font(pixelSize, bold);
    if (font) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    // Widths are returned by value, so nothing outside points into the cache when it is emptied.
    if (_widths.size() > WIDTH_CACHE_LIMIT) _widths.clear();
    _widths.emplace(std::move(key), static_cast<float>(w));
    return static_cast<float>(w);
}

void SdlWindowDevice::DrawText(const std::string& text, int pixelSize, bool bold, Vector2 topLeft, Color color) {
    if (text.empty() || text.find_first_not_of(' ') == std::string::npos) return;
    TextKey key{text, pixelSize, bold};
    auto it = _texts.find(key);
    if (it == _texts.end()) {
        CachedText cached;
        if (TTF_Font* font = Font(pixelSize, bold)) {
            // Rendered in white and tinted when drawn, so one texture serves a text in whatever
            // colour it is asked for.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                cached.Texture = SDL_CreateTextureFromSurface(_renderer, s);
                cached.Width = s->w;
                cached.Height = s->h;
                SDL_FreeSurface(s);
            }
        }
        // Stored even when the texture could not be made, so a failing text is not rendered again
        // while its entry lasts.
        it = _texts.emplace(std::move(key), cached).first;
    }
    it->second.LastFrame = _frameNumber;
    if (!it->second.Texture) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(it->second.Texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(it->second.Texture, c.a);
    const SDL_FRect to{topLeft.x, topLeft.y, static_cast<float>(it->second.Width),
                       static_cast<float>(it->second.Height)};
    SDL_RenderCopyF(_renderer, it->second.Texture, nullptr, &to);
}

void SdlWindowDevice::DropUnused() {
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (_frameNumber - it->second.LastFrame > TEXT_KEEP_FRAMES) {
            if (it->second.Texture) SDL_DestroyTexture(it->second.Texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        // An entry does not keep its sprite alive; once the last owner lets go, the slot is
        // released here before the entry that holds it is erased.
        if (it->second.Owner.expired()) {
            _atlas->Release(it->second.Slot);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlWindowDevice::EndFrame() {
    // Drawing must go back to the window before the copy, as a texture cannot be drawn into
    // itself. _frame keeps its picture after the present.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _frame, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
    if (_frameNumber % 60 == 0) DropUnused();
}

// Reads _frame, since the window's own buffer is undefined after a present. It leaves the window
// as the render target, so call it between frames: inside one, later draws would miss the frame
// texture.
bool SdlWindowDevice::SaveScreenshot(const std::string& path, std::string& error) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, _frameWidth, _frameHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        error = SdlError("cannot make the picture");
        return false;
    }
    SDL_SetRenderTarget(_renderer, _frame);
    const bool read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    SDL_SetRenderTarget(_renderer, nullptr);
    if (!read) error = SdlError("cannot read the frame");
    // The frame is opaque; keep the file so.
    if (read) {
        auto* pixels = static_cast<Uint8*>(shot->pixels);
        // Rows may be padded, so the offset uses the pitch. With a pitch of 400, the alpha of x =
        // 2, y = 1 is byte 400 + 8 + 3 = 411.
        for (int y = 0; y < shot->h; ++y)
            for (int x = 0; x < shot->w; ++x) pixels[y * shot->pitch + x * 4 + 3] = 255;
    }
    const bool saved = read && IMG_SavePNG(shot, path.c_str()) == 0;
    if (read && !saved) error = "cannot write '" + path + "': " + IMG_GetError();
    SDL_FreeSurface(shot);
    return saved;
}

// Chunks are cached by path until the device goes, so a file changed on disk is not read again. A
// failed load is not cached and is tried anew next time.
Mix_Chunk* SdlWindowDevice::LoadedChunk(const std::string& file, std::string& error) {
    auto it = _chunks.find(file);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        error = "cannot read '" + file + "': " + Mix_GetError();
        return nullptr;
    }
    return _chunks.emplace(file, chunk).first->second;
}

Mix_Chunk* SdlWindowDevice::ChunkAtPitch(const std::string& file, Mix_Chunk* original, float pitch) {
    // A pitch of 1.234 becomes step 123. The clamp keeps steps within 10 to 400, and 1.004 rounds
    // to 100, which plays the original.
    const int step = static_cast<int>(std::lround(std::clamp(pitch, MIN_AUDIBLE_PITCH, 4.0f) * PITCH_STEPS));
    if (step == static_cast<int>(PITCH_STEPS)) return original;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Loaded chunks are in the device's format; only 16-bit samples are resampled.
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS || channels <= 0) return original;
    const auto key = std::make_pair(file, step);
    if (auto it = _pitched.find(key); it != _pitched.end()) return it->second.Chunk;
    // alen counts bytes, and a frame holds one sample per channel: 176400 bytes of 16-bit stereo
    // are 44100 frames.
    const std::size_t frames = original->alen / (sizeof(std::int16_t) * static_cast<std::size_t>(channels));
    PitchedChunk pitched;
    pitched.Samples = PitchResampler::Resample(reinterpret_cast<const std::int16_t*>(original->abuf), frames, channels,
                                               static_cast<float>(step) / PITCH_STEPS);
    if (pitched.Samples.empty()) return original;
    // The chunk points at these samples without copying them. Moving the vector into the map keeps
    // its buffer in place, so the pointer stays good; changing Samples afterwards would break it.
    pitched.Chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched.Samples.data()),
                                      static_cast<Uint32>(pitched.Samples.size() * sizeof(std::int16_t)));
    if (!pitched.Chunk) return original;
    return _pitched.emplace(key, std::move(pitched)).first->second.Chunk;
}

// Returns false only when the file cannot be loaded. Sound being off or the channels being full
// counts as success.
bool SdlWindowDevice::PlaySound(const std::string& file, float volume, float pitch, std::string& error) {
    if (!_audioOpen) return true;  // said once when the window opened
    Mix_Chunk* chunk = LoadedChunk(file, error);
    if (!chunk) return false;
    const int channel = Mix_PlayChannel(-1, ChunkAtPitch(file, chunk, pitch), 0);
    if (channel < 0) return true;  // every channel busy: this one is dropped, as a mixer does
    // Volume belongs to the channel and outlasts a sound, so it is set on each play, once the
    // mixer has picked the channel. A volume of 0.5 gives 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    return true;
}

bool SdlWindowDevice::PlayMusic(const std::string& file, float volume, std::string& error) {
    if (!_audioOpen) return true;
    // The old track is stopped and freed before the new one loads, so a failed load leaves silence
    // and a null _music.
    if (_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(_music);
    }
    _music = Mix_LoadMUS(file.c_str());
    if (!_music) {
        error = "cannot read '" + file + "': " + Mix_GetError();
        return false;
    }
    // Set before playing, so the track does not start at the previous loudness. The -1 below
    // repeats it without end.
    SetMusicVolume(volume);
    Mix_PlayMusic(_music, -1);
    return true;
}

void SdlWindowDevice::SetMusicVolume(float volume) {
    if (_audioOpen) Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlWindowDevice::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) _notices.push_back(SdlError("Cannot copy to the clipboard"));
}

std::string SdlWindowDevice::ClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL hands over memory that must go back through SDL_free, hence the copy first.
    SDL_free(text);
    return copy;
}

// Works before Open too: _window is then null and the box has no parent. Video is started for the
// box if need be and stopped again only if it was started here.
bool SdlWindowDevice::ShowMessage(const std::string& title, const std::string& text, std::string& error) {
    // With the video driver started the box comes from the display server itself, not a helper program.
    const bool started = _videoStarted || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), _window) == 0;
    if (!shown) error = SDL_GetError();
    if (started && !_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

}  // namespace Platform

// C linkage keeps the name unmangled, so the function can be found by name in a shared library.
// The caller owns the device and must call Open before using it.
extern "C" __attribute__((visibility("default"))) Platform::WindowDevice* IdleCreateWindowDevice() {
    return new Platform::SdlWindowDevice();
}
