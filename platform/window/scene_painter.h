#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/sprite.h"
#include "platform/core/math.h"
#include "platform/ui/particle_graphic.h"
#include "platform/ui/rect.h"
#include "platform/window/component_kinds.h"
#include "platform/window/text_layout.h"
#include "platform/window/window_device.h"
#include "platform/world/camera.h"

namespace Platform {

class Component;
class GameObject;
class Image;
class InputField;
class Label;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class TileGridRenderer;

// Draws the loaded scenes onto a window device: the world through the main camera (renderers in
// sorting order), then every root canvas in order, with masks as clip rectangles and alpha groups
// multiplying down the tree. It reads the tree only; nothing here knows the game.
class ScenePainter {
public:
    explicit ScenePainter(WindowDevice& device) : _device(device) {}

    void Paint();

    // Triangle lists handed to the device in the last frame (benchmarks).
    int TriangleBatches() const { return _batches; }

    // A label's pieces placed in its box; the window position of the box's top-left corner.
    struct LaidLabel {
        std::vector<TextLayout::Piece> Pieces;
        Rect Box;
        Vector2 Origin;
        int PixelSize = 0;
    };
    // As it is painted: the layout checks of the screens read it too.
    LaidLabel Lay(const Label& label, const RectTransform& rect);

private:
    // A world renderer that can show, with what places it in the draw order (see DrawsBefore).
    struct WorldItem {
        int Outer = 0;
        float OuterDepth = 0;
        int Inner = 0;
        float InnerDepth = 0;
        // The object's place in the tree is _treePlaces[PlaceStart, PlaceStart + PlaceLength); its
        // sorting group's is the start of it, GroupPlaceLength long.
        std::size_t PlaceStart = 0;
        std::size_t PlaceLength = 0;
        std::size_t GroupPlaceLength = 0;
        std::size_t ComponentIndex = 0;
        const SpriteRenderer* Sprite = nullptr;
        const TileGridRenderer* Grid = nullptr;
        const ParticleSystem* Particles = nullptr;
        // A sprite's picture and its corners on the screen.
        std::shared_ptr<const Platform::Sprite> Picture;
        Vector2 Corners[4];
    };

    void PaintWorld();
    void CollectWorld();
    void AddWorldItem(const Component& renderer, int order, WorldItem& item);
    bool DrawsBefore(const WorldItem& a, const WorldItem& b) const;
    // Tree places compared as the tree's depth-first order has them: -1, 0 or 1.
    int CompareTreePlaces(std::size_t a, std::size_t aLength, std::size_t b, std::size_t bLength) const;
    // The screen corners and picture of a sprite that can show; false when it cannot.
    bool PlaceSprite(const SpriteRenderer& renderer, WorldItem& item) const;
    void PaintGrid(const TileGridRenderer& renderer);
    void PaintWorldParticles(const ParticleSystem& particles);
    void PaintCanvas(GameObject& root);
    void PaintNode(GameObject& object, float alpha, std::optional<Rect> clip);
    void PaintImage(const Image& image, const RectTransform& rect, float alpha, bool greyed);
    void PaintLabel(const Label& label, const RectTransform& rect, float alpha);
    void PaintParticles(const ParticleGraphic& particles, float alpha);
    void PaintCaret(const InputField& field, float alpha);

    void ApplyClip(const std::optional<Rect>& clip);
    // Screen point (origin bottom-left) to window pixels (origin top-left).
    Vector2 ToWindow(Vector2 screen) const;
    void Quad(const std::shared_ptr<const Sprite>& sprite, const Vector2 corners[4], const Vector2 uv[4], Color tint);
    void Triangles(const std::shared_ptr<const Sprite>& sprite, std::vector<DeviceVertex>& vertices);
    void Flush();
    // Whether any of a screen quad can show: inside the screen and the clip in force.
    bool Visible(const Vector2 corners[4]) const;
    std::shared_ptr<const Sprite> TextSprite(int index);
    // The object's first alive component of a kind it is known to have, as GetComponent finds it.
    template <class T>
    const T* First(const GameObject& object, std::uint32_t kind);

    WindowDevice& _device;
    const Camera* _camera = nullptr;
    // The main camera's view, worked out once a frame.
    CameraView _view;
    float _width = 0;
    float _height = 0;
    int _batches = 0;
    std::optional<Rect> _appliedClip;
    std::vector<DeviceVertex> _scratch;
    std::vector<ParticleGraphic::DrawnParticle> _drawnParticles;
    std::shared_ptr<const Sprite> _batchSprite;
    std::vector<DeviceVertex> _batch;
    std::vector<WorldItem> _worldItems;
    std::vector<int> _treePlaces;
    // The scenes' roots and their places among them, by address; kept between frames so a frame
    // allocates nothing for it.
    std::vector<std::pair<const GameObject*, int>> _rootIndex;
    ComponentKinds _kinds;
};

}  // namespace Platform
