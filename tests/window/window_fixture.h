#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/common/program_options.h"
#include "platform/core/clock.h"
#include "platform/core/math.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/rect.h"
#include "platform/ui/screen.h"

// The window cases run the real window under a virtual X server (see tests/CMakeLists.txt).
namespace TestSupport {

// A screenshot read back as RGBA pixels.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;
    // Screen point (origin bottom-left) to the pixel's channels.
    const std::uint8_t* At(float x, float y) const {
        const int px = std::clamp(static_cast<int>(x), 0, Width - 1);
        const int py = std::clamp(Height - 1 - static_cast<int>(y), 0, Height - 1);
        return &Rgba[static_cast<std::size_t>((py * Width + px) * 4)];
    }
    // How many pixels inside the rectangle are brighter than the threshold (sum of channels).
    int BrightIn(const Platform::Rect& box, int threshold) const {
        int count = 0;
        for (float y = box.Y; y < box.YMax(); y += 1)
            for (float x = box.X; x < box.XMax(); x += 1) {
                const std::uint8_t* p = At(x, y);
                if (p[0] + p[1] + p[2] > threshold) ++count;
            }
        return count;
    }
};

// An empty picture when the file cannot be read.
inline Picture ReadPicture(const std::string& file) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return picture;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return picture;
    picture.Width = rgba->w;
    picture.Height = rgba->h;
    picture.Rgba.resize(static_cast<std::size_t>(rgba->w * rgba->h * 4));
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&picture.Rgba[static_cast<std::size_t>(y * rgba->w * 4)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w * 4));
    SDL_FreeSurface(rgba);
    return picture;
}

// A left mouse button event at a screen point (origin bottom-left), read by the window on its next frame.
inline void PushMouse(Uint32 type, Platform::Vector2 screen) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<int>(screen.x);
    event.button.y = static_cast<int>(static_cast<float>(Platform::Screen::Height()) - screen.y);
    SDL_PushEvent(&event);
}

// A data folder holding the save of a player past the tutorial, unless it holds a save already: the
// window cases look at the screens after the tutorial.
inline std::string ReturningPlayerFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    if (!std::filesystem::exists(folder / "Idle_Main_Save.qmv"))
        std::ofstream(folder / "Idle_Main_Save.qmv") << R"({"World.Workshop_HasCompletedTutorial": true})";
    return folder.string();
}

// Each case starts from fresh static state and the real clock, with a temporary folder of its own.
// `Base` is ::testing::Test, or ::testing::TestWithParam<...> for a table of cases.
template <class Base>
class WindowRunFixtureOf : public Base {
protected:
    void SetUp() override {
        Reset();
        _folder = std::filesystem::temp_directory_path() / ("idle-window-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_folder);
    }
    std::string ReturningPlayerFolder(const std::string& name = "data") const {
        return TestSupport::ReturningPlayerFolder(_folder / name);
    }
    void TearDown() override {
        Reset();
        std::filesystem::remove_all(_folder);
    }
    static void Reset() {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        Platform::Clock::Reset();
    }
    static Architecture::Core::ProgramOptions Options(const std::vector<std::string>& args) {
        Architecture::Core::ProgramOptions options;
        std::string error;
        EXPECT_TRUE(Architecture::Core::ProgramOptions::TryParse(args, options, error)) << error;
        return options;
    }

    std::filesystem::path _folder;
};

using WindowRunFixture = WindowRunFixtureOf<::testing::Test>;

}  // namespace TestSupport
