#pragma once

// What a player would call broken on a screen, found in its picture and in the scene tree: the
// missing-sprite placeholder, text that runs out of its box, texts drawn over each other and text
// too faint to read on what lies behind it. Text is measured as the window lays it out.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/program/game_loop.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/window/scene_painter.h"
#include "platform/window/window.h"
#include "window/window_fixture.h"

namespace TestSupport {

// Large text (bold or not) may read at 3:1; body text needs 4.5:1.
constexpr float BODY_CONTRAST = 4.5f;
constexpr float LARGE_CONTRAST = 3.0f;
constexpr int LARGE_TEXT_PIXELS = 24;

inline std::string PathOf(const Platform::GameObject* object) {
    std::string path = object->Name;
    for (auto* p = object->Parent(); p; p = p->Parent()) path = p->Name + "/" + path;
    return path;
}

// Magenta with no green, as the placeholder draws, also when tinted warmer or faded a little.
inline bool PlaceholderPixel(const std::uint8_t* p) {
    return p[0] > 180 && p[1] < 25 && p[2] > 120 && std::abs(p[0] - p[2]) < 100;
}

// One laid piece of a shown label, in screen coordinates (origin bottom-left).
struct ShownPiece {
    const Platform::Label* Label = nullptr;
    std::string Path;
    std::string Text;
    Platform::Rect Box;
    Platform::Rect LabelBox;
    Platform::Color Colour;
    int PixelSize = 0;
};

// The shown pieces of every label under the roots: active, enabled, not faded out and not masked.
inline std::vector<ShownPiece> ShownPieces(const std::vector<Platform::GameObject*>& roots) {
    std::vector<ShownPiece> out;
    auto* window = Architecture::Core::GameLoop::CurrentWindow();
    if (!window || !window->Painter()) return out;
    auto visit = [&](auto& self, Platform::GameObject* object) -> void {
        if (!object->ActiveInHierarchy()) return;
        auto* label = object->GetComponent<Platform::Label>();
        auto* rect = object->GetComponent<Platform::RectTransform>();
        const float alpha = Platform::CanvasGroup::EffectiveAlpha(object);
        if (label && rect && label->Enabled() && !label->Runs().empty() && alpha * label->Color.a > 0.05f) {
            const auto laid = window->Painter()->Lay(*label, *rect);
            const float height = static_cast<float>(laid.PixelSize) * 1.17f;
            for (const auto& piece : laid.Pieces) {
                if (piece.Kind == Platform::TextRunKind::Text && piece.Text.find_first_not_of(' ') == std::string::npos)
                    continue;
                const float top = laid.Box.YMax() - piece.TopLeft.y;
                // As the painter colours it: a tint keeps the label's alpha, the groups fade both.
                Platform::Color colour = label->Color;
                if (piece.Tint) colour = {piece.Tint->r, piece.Tint->g, piece.Tint->b, piece.Tint->a * label->Color.a};
                colour.a *= alpha;
                ShownPiece shown{label,         PathOf(object),
                                 piece.Text,    {laid.Box.X + piece.TopLeft.x, top - height, piece.Width, height},
                                 laid.Box,      colour,
                                 laid.PixelSize};
                if (Platform::RectMask2D::PassesMasks(object, shown.Box.Center())) out.push_back(std::move(shown));
            }
        }
        for (auto* child : object->Children()) self(self, child);
    };
    for (auto* root : roots)
        if (root) visit(visit, root);
    return out;
}

inline bool Overlap(const Platform::Rect& a, const Platform::Rect& b, float by = 2) {
    const float x = std::min(a.XMax(), b.XMax()) - std::max(a.X, b.X);
    const float y = std::min(a.YMax(), b.YMax()) - std::max(a.Y, b.Y);
    return x > by && y > by;
}

// Relative luminance of an sRGB colour with channels in 0..1.
inline float Luminance(float r, float g, float b) {
    auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

inline float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// The commonest colour in the box (channels to sixteen steps), averaged over its pixels.
inline Platform::Color Ground(const Picture& picture, const Platform::Rect& box, const Platform::GameObject* maskedBy) {
    struct Bin {
        int Count = 0;
        float R = 0, G = 0, B = 0;
    };
    std::map<int, Bin> bins;
    for (float y = std::floor(box.Y) + 0.5f; y < box.YMax(); y += 1)
        for (float x = std::floor(box.X) + 0.5f; x < box.XMax(); x += 1) {
            if (x < 0 || y < 0 || x >= static_cast<float>(picture.Width) || y >= static_cast<float>(picture.Height))
                continue;
            if (!Platform::RectMask2D::PassesMasks(maskedBy, {x, y})) continue;
            const std::uint8_t* p = picture.At(x, y);
            auto& bin = bins[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
            ++bin.Count;
            bin.R += p[0] / 255.0f;
            bin.G += p[1] / 255.0f;
            bin.B += p[2] / 255.0f;
        }
    if (bins.empty()) return {0, 0, 0, 0};
    const Bin& best = std::max_element(bins.begin(), bins.end(), [](const auto& a, const auto& b) {
                          return a.second.Count < b.second.Count;
                      })->second;
    const float n = static_cast<float>(best.Count);
    return {best.R / n, best.G / n, best.B / n, 1};
}

// True when an opaque image of the tree lies over the whole box: text under it does not show.
inline bool CoveredBy(Platform::GameObject* tree, const Platform::Rect& box) {
    if (!tree->ActiveInHierarchy()) return false;
    if (auto* image = tree->GetComponent<Platform::Image>(); image && image->Enabled()) {
        const Platform::Rect r = tree->GetComponent<Platform::RectTransform>()->WorldRect();
        const bool opaque = image->Color.a * Platform::CanvasGroup::EffectiveAlpha(tree) > 0.95f;
        if (opaque && r.X <= box.X && r.Y <= box.Y && r.XMax() >= box.XMax() && r.YMax() >= box.YMax()) return true;
    }
    for (auto* child : tree->Children())
        if (CoveredBy(child, box)) return true;
    return false;
}

// Pictures (images with art other than the plain interface shapes), in drawing order.
inline void CollectPictures(Platform::GameObject* object, std::vector<const Platform::GameObject*>& order,
                            std::vector<const Platform::Image*>& pictures) {
    if (!object->ActiveInHierarchy()) return;
    order.push_back(object);
    if (auto* image = object->GetComponent<Platform::Image>();
        image && image->Enabled() && image->HasSprite() && !image->SpriteName().starts_with("UI_") &&
        image->Color.a * Platform::CanvasGroup::EffectiveAlpha(object) > 0.5f)
        pictures.push_back(image);
    for (auto* child : object->Children()) CollectPictures(child, order, pictures);
}

inline bool WhollyShown(const ShownPiece& piece) {
    const auto* object = piece.Label->GetGameObject();
    const auto& b = piece.Box;
    for (Platform::Vector2 corner :
         {b.Min(), b.Max(), Platform::Vector2{b.X, b.YMax()}, Platform::Vector2{b.XMax(), b.Y}})
        if (!Platform::RectMask2D::PassesMasks(object, corner)) return false;
    return true;
}

// The faults a screen shows, one line each. The last root is the screen looked at; the roots
// before it lie under it, and their texts count only where they show through it.
// A passing effect (a flash) may lie over text for its moment: `effects` skips the pictures-over-text check.
inline std::vector<std::string> ScreenFaults(const Picture& picture, const std::vector<Platform::GameObject*>& roots,
                                             bool effects = false) {
    std::vector<std::string> faults;
    int placeholder = 0;
    for (std::size_t i = 0; i + 3 < picture.Rgba.size(); i += 4)
        if (PlaceholderPixel(&picture.Rgba[i])) ++placeholder;
    if (placeholder > 0) faults.push_back(std::to_string(placeholder) + " pixels of the missing-sprite placeholder");
    if (roots.empty()) return faults;

    auto* top = roots.back();
    const auto pieces = ShownPieces({top});
    for (const auto& piece : pieces) {
        const std::string what = piece.Path + " \"" + piece.Text + "\"";
        const auto& box = piece.LabelBox;
        const float slack = static_cast<float>(piece.PixelSize) * 0.12f;
        if (piece.Box.X < box.X - 1 || piece.Box.XMax() > box.XMax() + 1 || piece.Box.Y < box.Y - slack ||
            piece.Box.YMax() > box.YMax() + slack)
            faults.push_back(what + " runs out of its box");
        if (WhollyShown(piece) && (piece.Box.X < -1 || piece.Box.XMax() > static_cast<float>(picture.Width) + 1))
            faults.push_back(what + " runs off the screen");
        const Platform::Color ground = Ground(picture, piece.Box, piece.Label->GetGameObject());
        if (ground.a == 0) continue;
        const auto& c = piece.Colour;
        const float a = std::clamp(c.a, 0.0f, 1.0f);
        const float text =
            Luminance(c.r * a + ground.r * (1 - a), c.g * a + ground.g * (1 - a), c.b * a + ground.b * (1 - a));
        const float ratio = Contrast(text, Luminance(ground.r, ground.g, ground.b));
        const float needed = piece.PixelSize >= LARGE_TEXT_PIXELS ? LARGE_CONTRAST : BODY_CONTRAST;
        if (ratio < needed)
            faults.push_back(what + " has contrast " + std::to_string(ratio).substr(0, 4) + " on its ground");
    }
    std::vector<const Platform::GameObject*> order;
    std::vector<const Platform::Image*> pictures;
    if (!effects) CollectPictures(top, order, pictures);
    auto drawnAt = [&order](const Platform::GameObject* o) {
        return std::find(order.begin(), order.end(), o) - order.begin();
    };
    for (const auto& piece : pieces)
        for (const auto* image : pictures) {
            const auto* object = image->GetGameObject();
            const Platform::Rect r = object->GetComponent<Platform::RectTransform>()->WorldRect();
            if (drawnAt(object) > drawnAt(piece.Label->GetGameObject()) && Overlap(r, piece.Box, 2) &&
                Platform::RectMask2D::PassesMasks(object, r.Center()))
                faults.push_back(piece.Path + " \"" + piece.Text + "\" is covered by the picture " + PathOf(object));
        }
    auto over = [&faults](const ShownPiece& a, const ShownPiece& b) {
        if (a.Label != b.Label && Overlap(a.Box, b.Box, 2))
            faults.push_back(a.Path + " \"" + a.Text + "\" is drawn over " + b.Path + " \"" + b.Text + "\"");
    };
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j) over(pieces[i], pieces[j]);
    const std::vector<Platform::GameObject*> under(roots.begin(), roots.end() - 1);
    for (const auto& below : ShownPieces(under))
        if (!CoveredBy(top, below.Box))
            for (const auto& piece : pieces) over(piece, below);
    return faults;
}

}  // namespace TestSupport
