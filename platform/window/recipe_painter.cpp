/*
 * Paints recipes through a function loaded at run time from the window module and keeps the
 * results by recipe and size. LoadModule has to succeed before Pixels gives anything but null.
 * Reset drops the pictures and the module together.
 */
#include "platform/window/recipe_painter.h"

#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "platform/core/static_resets.h"
#include "platform/window/window.h"

namespace Platform {

namespace {

struct PainterState {
    // Paint points into this module, so the handle stays open as long as Paint is set.
    void* Module = nullptr;
    IdlePaintRecipeFn Paint = nullptr;
    // An empty entry remembers a painting that failed, so it is not tried every frame.
    std::map<std::string, std::vector<std::uint8_t>> Painted;
};

PainterState& State() {
    static PainterState state;
    // A static initialiser runs once, so the reset is registered a single time however often State
    // is called.
    static const bool registered = (StaticResets::Register([] { RecipePainter::Reset(); }), true);
    (void)registered;
    return state;
}

std::string KeyOf(const SpriteRecipe& recipe, int width, int height) {
    // The key also holds whether an outline is set, which keeps a recipe with a clear outline
    // apart from one without.
    const Color outline = recipe.Outline.value_or(Color::Clear());
    return fmt::format("{}|{}|{}x{}|{},{},{},{}|{}|{},{},{},{}|{}", recipe.Glyph, static_cast<int>(recipe.Shape), width,
                       height, recipe.Fill.r, recipe.Fill.g, recipe.Fill.b, recipe.Fill.a, recipe.Outline.has_value(),
                       outline.r, outline.g, outline.b, outline.a, recipe.GlyphScale);
}

}  // namespace

bool RecipePainter::LoadModule(std::string& error) {
    auto& state = State();
    // A second call opens nothing, so the single dlclose in Reset balances the single dlopen.
    if (state.Paint) return true;
    const std::string path = Window::ModulePath();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        error = "cannot load the window module '" + path + "': " + (why ? why : "unknown error");
        return false;
    }
    auto paint = reinterpret_cast<IdlePaintRecipeFn>(dlsym(module, IDLE_PAINT_RECIPE_SYMBOL));
    if (!paint) {
        dlclose(module);
        error = "the window module '" + path + "' cannot paint recipes";
        return false;
    }
    state.Module = module;
    state.Paint = paint;
    return true;
}

bool RecipePainter::IsLoaded() { return State().Paint != nullptr; }

const std::vector<std::uint8_t>* RecipePainter::Pixels(const SpriteRecipe& recipe, int width, int height) {
    auto& state = State();
    if (!state.Paint || width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) return nullptr;
    auto [it, added] = state.Painted.try_emplace(KeyOf(recipe, width, height));
    if (added) {
        // Four bytes a pixel: 256 x 256 takes 262144 bytes.
        it->second.assign(static_cast<std::size_t>(width) * height * 4, 0);
        if (!state.Paint(&recipe, width, height, EMOJI_FONT_FILE, it->second.data())) it->second.clear();
    }
    // Map entries do not move when others are added, so the pointer holds until Reset.
    return it->second.empty() ? nullptr : &it->second;
}

void RecipePainter::Reset() {
    auto& state = State();
    state.Painted.clear();
    state.Paint = nullptr;
    if (state.Module) dlclose(state.Module);
    state.Module = nullptr;
}

}  // namespace Platform
