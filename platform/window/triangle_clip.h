#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/core/math.h"
#include "platform/window/window_device.h"

namespace Platform {

// Cuts triangles down to a band around the window and drops slivers. Some renderers (SDL's software one among them)
// overflow on triangles thousands of pixels past the screen, as a backdrop far larger than the view
// gives when zoomed in. Triangles inside the band pass unchanged; those wholly outside it are dropped.
// Header-only: the window's drawing module links no platform code.
class TriangleClip {
public:
    struct Band {
        float Left, Top, Right, Bottom;
    };

    // The window's area widened on every side by `margin` pixels.
    static Band AroundWindow(int width, int height, float margin) {
        return {-margin, -margin, static_cast<float>(width) + margin, static_cast<float>(height) + margin};
    }

    // True when every vertex lies inside the band and no triangle is a sliver: nothing to cut, the
    // common case.
    static bool AllInside(const std::vector<DeviceVertex>& vertices, const Band& band) {
        for (const auto& v : vertices)
            if (!Inside(v.Position, band)) return false;
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
            if (IsSliver(&vertices[i])) return false;
        return true;
    }

    // Writes the triangles of `vertices` (a list of three vertices each) cut to the band into `out`.
    static void Clip(const std::vector<DeviceVertex>& vertices, const Band& band, std::vector<DeviceVertex>& out) {
        out.clear();
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) ClipOne(&vertices[i], band, out);
    }

private:
    // A triangle cut by four edges has at most seven corners.
    using Polygon = std::vector<DeviceVertex>;

    // Under half a pixel: nothing shows, and such a triangle's picture coordinates blow up in the
    // software renderer's interpolation.
    static bool IsSliver(const DeviceVertex* t) {
        const Vector2 a = t[0].Position, b = t[1].Position, c = t[2].Position;
        const float twiceArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        return !(std::abs(twiceArea) >= 1.0f);
    }

    static bool Inside(Vector2 p, const Band& band) {
        return p.x >= band.Left && p.x <= band.Right && p.y >= band.Top && p.y <= band.Bottom;
    }

    static DeviceVertex Between(const DeviceVertex& a, const DeviceVertex& b, float t) {
        DeviceVertex v;
        v.Position = {Lerp(a.Position.x, b.Position.x, t), Lerp(a.Position.y, b.Position.y, t)};
        v.Uv = {Lerp(a.Uv.x, b.Uv.x, t), Lerp(a.Uv.y, b.Uv.y, t)};
        v.Tint = {Lerp(a.Tint.r, b.Tint.r, t), Lerp(a.Tint.g, b.Tint.g, t), Lerp(a.Tint.b, b.Tint.b, t),
                  Lerp(a.Tint.a, b.Tint.a, t)};
        return v;
    }

    // One edge of the band: a vertex is kept where `Distance` is not negative.
    struct Edge {
        int Axis;  // 0: x, 1: y
        float Limit;
        float Sign;  // +1 keeps values above the limit, -1 below
        float Distance(const DeviceVertex& v) const {
            return Sign * ((Axis == 0 ? v.Position.x : v.Position.y) - Limit);
        }
    };

    static void CutBy(const Edge& edge, const Polygon& in, Polygon& out) {
        out.clear();
        for (std::size_t i = 0; i < in.size(); ++i) {
            const DeviceVertex& a = in[i];
            const DeviceVertex& b = in[(i + 1) % in.size()];
            const float da = edge.Distance(a), db = edge.Distance(b);
            if (da >= 0) out.push_back(a);
            if ((da >= 0) != (db >= 0)) out.push_back(Between(a, b, da / (da - db)));
        }
    }

    static void ClipOne(const DeviceVertex* triangle, const Band& band, std::vector<DeviceVertex>& out) {
        if (IsSliver(triangle)) return;
        if (Inside(triangle[0].Position, band) && Inside(triangle[1].Position, band) &&
            Inside(triangle[2].Position, band)) {
            out.insert(out.end(), triangle, triangle + 3);
            return;
        }
        const std::array<Edge, 4> edges{
            {{0, band.Left, 1}, {0, band.Right, -1}, {1, band.Top, 1}, {1, band.Bottom, -1}}};
        Polygon polygon(triangle, triangle + 3), cut;
        for (const auto& edge : edges) {
            CutBy(edge, polygon, cut);
            polygon.swap(cut);
            if (polygon.size() < 3) return;
        }
        // A fan from the first corner: the cut of a triangle by a rectangle stays convex.
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
            const DeviceVertex piece[3] = {polygon[0], polygon[i], polygon[i + 1]};
            if (!IsSliver(piece)) out.insert(out.end(), piece, piece + 3);
        }
    }
};

}  // namespace Platform
