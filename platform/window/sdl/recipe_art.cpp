/*
 * Turns a recipe into RGBA pixels: a backdrop shape first, then an emoji glyph centred over it.
 * Distance gives each pixel's depth inside or outside the shape, PaintBackdrop turns that into
 * soft-edged coverage, and Blend lays every colour onto the target surface. Paint runs these steps
 * on a fresh transparent surface with whatever font it is given. IdlePaintRecipe wraps it for C
 * callers, taking its font from a cache and copying the result into their buffer.
 */
#include "platform/window/sdl/recipe_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "platform/window/recipe_painter.h"

namespace Platform {

namespace {

// Signed distance (pixels, negative inside) from a point to the shape filling a w x h box.
float Distance(SpriteShape shape, float x, float y, float w, float h) {
    const float cx = x - w * 0.5f, cy = y - h * 0.5f;
    const float hw = w * 0.5f, hh = h * 0.5f;
    switch (shape) {
        case SpriteShape::None:
        case SpriteShape::Square: return std::max(std::fabs(cx) - hw, std::fabs(cy) - hh);
        case SpriteShape::Rounded: {
            // The corner radius is 22% of the shorter side. In a 100 x 100 box that is 22, and the
            // box's own corner comes out at hypot(22, 22) - 22, about 9.1 pixels outside.
            const float r = std::min(w, h) * 0.22f;
            const float qx = std::fabs(cx) - (hw - r), qy = std::fabs(cy) - (hh - r);
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            return outside + std::min(std::max(qx, qy), 0.0f) - r;
        }
        case SpriteShape::Circle: {
            // An ellipse, measured in the smaller radius's units.
            const float r = std::min(hw, hh);
            return (std::hypot(cx / hw, cy / hh) - 1) * r;
        }
        // The 0.7071 turns the sum of both offsets into a perpendicular distance to a 45 degree
        // edge, so it is exact when the box is square.
        case SpriteShape::Diamond: return (std::fabs(cx) / hw + std::fabs(cy) / hh - 1) * std::min(hw, hh) * 0.7071f;
        case SpriteShape::Hexagon: {
            // Pointy top: three slabs.
            const float ax = std::fabs(cx) / hw, ay = std::fabs(cy) / hh;
            const float d = std::max(ax * 0.8660254f + ay * 0.5f, ay) - 1.0f;
            return d * std::min(hw, hh);
        }
    }
    // A shape value without a case counts as one pixel outside everywhere, which PaintBackdrop
    // turns into zero coverage.
    return 1;
}

std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Source-over blend of a straight-alpha colour onto a straight-alpha pixel.
void Blend(std::uint8_t* p, float r, float g, float b, float a) {
    // Colours are stored unmultiplied, so each is weighted by its alpha and the sum divided by the
    // resulting alpha. Half-transparent white over opaque black gives 0.5, stored as 128. The
    // early return avoids dividing by zero when both alphas are zero.
    const float da = p[3] / 255.0f;
    const float oa = a + da * (1 - a);
    if (oa <= 0) return;
    p[0] = Channel((r * a + p[0] / 255.0f * da * (1 - a)) / oa);
    p[1] = Channel((g * a + p[1] / 255.0f * da * (1 - a)) / oa);
    p[2] = Channel((b * a + p[2] / 255.0f * da * (1 - a)) / oa);
    p[3] = Channel(oa);
}

// Callers keep x and y inside the surface and the format at four bytes a pixel. Rows are stepped
// by pitch, which can exceed width * 4.
std::uint8_t* Pixel(SDL_Surface* s, int x, int y) {
    return static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4;
}

}  // namespace

// The caller owns the returned surface and must free it; null means it could not be created.
// Without a font the backdrop is still returned.
SDL_Surface* RecipeArt::Paint(const SpriteRecipe& recipe, int width, int height, TTF_Font* emoji) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return nullptr;
    SDL_FillRect(target, nullptr, 0);
    SDL_LockSurface(target);
    if (recipe.Shape != SpriteShape::None) PaintBackdrop(target, recipe);
    SDL_UnlockSurface(target);
    if (!recipe.Glyph.empty() && emoji) PaintGlyph(target, recipe, emoji);
    return target;
}

void RecipeArt::PaintBackdrop(SDL_Surface* target, const SpriteRecipe& recipe) {
    const float w = static_cast<float>(target->w), h = static_cast<float>(target->h);
    // A 128 pixel side gives a ring of 7.68, a 20 pixel side the minimum of 2. Zero stands for no
    // outline, so the test on ring below also guards the dereference of Outline.
    const float ring = recipe.Outline ? std::max(2.0f, std::min(w, h) * 0.06f) : 0;
    const float inset = 1.0f;  // a pixel of room for the soft edge
    for (int y = 0; y < target->h; ++y)
        for (int x = 0; x < target->w; ++x) {
            const float d = Distance(recipe.Shape, x + 0.5f - inset, y + 0.5f - inset, w - 2 * inset, h - 2 * inset);
            // Coverage falls from 1 to 0 across one pixel: full at d = -0.5, half on the edge,
            // none at d = 0.5.
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover <= 0) continue;
            std::uint8_t* p = Pixel(target, x, y);
            if (ring > 0) {
                const Color& o = *recipe.Outline;
                // The outline colour covers the whole shape, and the fill goes over it from ring
                // pixels inwards, so a translucent fill shows the outline colour through.
                Blend(p, o.r, o.g, o.b, o.a * cover);
                const float inner = std::clamp(0.5f - (d + ring), 0.0f, 1.0f);
                if (inner > 0) Blend(p, recipe.Fill.r, recipe.Fill.g, recipe.Fill.b, recipe.Fill.a * inner);
            } else {
                Blend(p, recipe.Fill.r, recipe.Fill.g, recipe.Fill.b, recipe.Fill.a * cover);
            }
        }
}

void RecipeArt::PaintGlyph(SDL_Surface* target, const SpriteRecipe& recipe, TTF_Font* emoji) {
    // Variation selectors only ask for the colour form, which this font always gives.
    std::string text;
    for (std::size_t i = 0; i < recipe.Glyph.size(); ++i) {
        if (recipe.Glyph.compare(i, 3, "\xEF\xB8\x8F") == 0) {
            // Two here and one from the loop step over the three bytes of the selector.
            i += 2;
            continue;
        }
        text += recipe.Glyph[i];
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(emoji, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // Pixel and Blend rely on R, G, B, A byte order, and the stretch below needs both surfaces in
    // the same format.
    SDL_Surface* glyph = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!glyph) return;
    const float side = std::min(target->w, target->h) * recipe.GlyphScale;
    // The longer side is fitted to side and the proportions kept: a 136 x 128 glyph with side 50
    // becomes 50 x 47.
    const float scale = side / static_cast<float>(std::max(glyph->w, glyph->h));
    const int gw = std::max(1, static_cast<int>(std::lround(glyph->w * scale)));
    const int gh = std::max(1, static_cast<int>(std::lround(glyph->h * scale)));
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, gw, gh, 32, SDL_PIXELFORMAT_RGBA32);
    if (scaled && SDL_SoftStretchLinear(glyph, nullptr, scaled, nullptr) == 0) {
        SDL_LockSurface(target);
        SDL_LockSurface(scaled);
        const int left = (target->w - gw) / 2, top = (target->h - gh) / 2;
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x) {
                const int tx = left + x, ty = top + y;
                // A GlyphScale above 1 can make the glyph larger than the target. With 80 pixels
                // on a 64 pixel width, left is -8 and the first 8 columns are skipped.
                if (tx < 0 || ty < 0 || tx >= target->w || ty >= target->h) continue;
                const std::uint8_t* s = Pixel(scaled, x, y);
                if (s[3] == 0) continue;
                Blend(Pixel(target, tx, ty), s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, s[3] / 255.0f);
            }
        SDL_UnlockSurface(scaled);
        SDL_UnlockSurface(target);
    }
    if (scaled) SDL_FreeSurface(scaled);
    SDL_FreeSurface(glyph);
}

}  // namespace Platform

namespace {

// The painting entry's own fonts, opened at first use: it may run with no window open.
TTF_Font* EmojiFont(const std::string& file) {
    static std::map<std::string, TTF_Font*> fonts;
    if (auto it = fonts.find(file); it != fonts.end()) return it->second;
    // Its own start of the font library, never ended, so a window closing does not take the fonts.
    static const bool started = TTF_Init() == 0;
    if (!started) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), Platform::RecipeArt::EMOJI_STRIKE);
    // A failed open is stored as null too, so that file is not tried again.
    fonts[file] = font;
    return font;
}

}  // namespace

// The buffer must hold width * height * 4 bytes, filled from the top row down without padding.
// When the result is false it has not been written to.
extern "C" __attribute__((visibility("default"))) bool IdlePaintRecipe(const Platform::SpriteRecipe* recipe, int width,
                                                                       int height, const char* emojiFontFile,
                                                                       unsigned char* rgba) {
    if (!recipe || !rgba || width < 1 || height < 1) return false;
    TTF_Font* emoji = EmojiFont(emojiFontFile ? emojiFontFile : "");
    SDL_Surface* painted = Platform::RecipeArt::Paint(*recipe, width, height, emoji);
    if (!painted) return false;
    SDL_LockSurface(painted);
    // Rows are copied one at a time because the surface may pad them, while the caller's buffer
    // does not.
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba + static_cast<std::size_t>(y) * width * 4,
                    static_cast<const unsigned char*>(painted->pixels) + y * painted->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(painted);
    SDL_FreeSurface(painted);
    return true;
}
