/*
 * Checks how triangles are cut to a band around the window. Quad builds the two triangles of a
 * stretched picture, Clip writes what is left of them to out, and the checks read that result
 * through Area for coverage, AllInside for the limits and the vertices for their picture
 * coordinates. Triangles already inside come through unchanged, while those outside the band or
 * too thin to show leave out empty.
 */
#include "platform/window/triangle_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Platform::DeviceVertex;
using Platform::TriangleClip;
using Platform::Vector2;

DeviceVertex At(float x, float y, float u, float v) { return {{x, y}, {u, v}, Platform::Color::White()}; }

// Two triangles of an axis-aligned quad from (x0, y0) to (x1, y1), its picture stretched over it.
std::vector<DeviceVertex> Quad(float x0, float y0, float x1, float y1) {
    return {At(x0, y0, 0, 0), At(x1, y0, 1, 0), At(x1, y1, 1, 1), At(x0, y0, 0, 0), At(x1, y1, 1, 1), At(x0, y1, 0, 1)};
}

// Sums half the cross product of two edges for each triangle. The absolute value makes the winding
// irrelevant, and triangles that overlap would be counted twice.
float Area(const std::vector<DeviceVertex>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = triangles[i].Position, b = triangles[i + 1].Position, c = triangles[i + 2].Position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST(TriangleClipTest, AQuadFarPastTheWindowIsCutToTheBandWithItsPictureStillInPlace) {
    const auto band = TriangleClip::AroundWindow(400, 800, 100);
    // A backdrop 32,000 pixels wide, centred on the window.
    const auto quad = Quad(-15800, -15600, 16200, 16400);
    ASSERT_FALSE(TriangleClip::AllInside(quad, band));
    std::vector<DeviceVertex> out;
    TriangleClip::Clip(quad, band, out);
    ASSERT_FALSE(out.empty());
    EXPECT_TRUE(TriangleClip::AllInside(out, band));
    // The band runs from -100 to 500 across and from -100 to 900 down, so a full cover is 600 by
    // 1000.
    EXPECT_NEAR(Area(out), 600.0f * 1000.0f, 1.0f) << "the whole band is still covered";
    // Each corner keeps the picture's coordinate it had on the uncut quad.
    for (const auto& v : out) {
        EXPECT_NEAR(v.Uv.x, (v.Position.x + 15800) / 32000, 1e-4f);
        EXPECT_NEAR(v.Uv.y, (v.Position.y + 15600) / 32000, 1e-4f);
    }
}

TEST(TriangleClipTest, TrianglesInsideStayAsTheyAreAndThoseOutsideAreDropped) {
    const auto band = TriangleClip::AroundWindow(400, 800, 100);
    const struct {
        const char* What;
        std::vector<DeviceVertex> Triangles;
        std::size_t Kept;
    } cases[] = {
        {"inside", Quad(10, 10, 390, 790), 6},
        {"wholly left of the band", Quad(-5000, 10, -200, 700), 0},
        {"wholly below the band", Quad(10, 1000, 390, 4000), 0},
    };
    for (const auto& c : cases) {
        std::vector<DeviceVertex> out;
        TriangleClip::Clip(c.Triangles, band, out);
        // Fatal on a mismatch, because the loop below uses the index of out on the input triangles
        // as well.
        ASSERT_EQ(out.size(), c.Kept) << c.What;
        for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].Position, c.Triangles[i].Position) << c.What;
    }
}

}  // namespace

namespace {

TEST(TriangleClipTest, SliversThatWouldShowNothingAreDropped) {
    const auto band = Platform::TriangleClip::AroundWindow(400, 800, 0);
    // A particle shrunk to nothing at the end of its life, and one squashed flat.
    const auto point = Quad(200, 300, 200.1f, 300.1f);
    const auto flat = Quad(10, 400, 390, 400.001f);
    for (const auto* triangles : {&point, &flat}) {
        // Both shapes lie within the window, so the false comes from their size: each triangle
        // covers 0.005 square pixels in the point and about 0.19 in the flat one.
        EXPECT_FALSE(Platform::TriangleClip::AllInside(*triangles, band));
        std::vector<DeviceVertex> out;
        Platform::TriangleClip::Clip(*triangles, band, out);
        EXPECT_TRUE(out.empty());
    }
}

}  // namespace
