/*
 * Sends a rectangle through addRepeating() and checks how it is cut where its texture positions
 * pass from one repeat into the next. Each test fills its own DrawList with addRectangle(), and
 * trianglesOf() turns the list's pieces, indices and vertices back into whole triangles that can
 * be measured. Area, texture positions and colours are then compared with values worked out from
 * the pixel positions alone.
 */
#include "engine/render/Repeats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace kelvarra::engine {
namespace {

/// A rectangle of `width` × 100 pixels whose texture positions run from `from` to `to`.
void addRectangle(DrawList& list, float width, glm::vec2 from, glm::vec2 to, TextureId texture = 7) {
    // Left corners are red and right corners blue, with red in the lowest byte, so bits 16 to 23
    // hold the blue share that the first test reads back.
    const Vertex corners[4] = {{{0, 0}, {from.x, from.y}, 0xff0000ffU},
                               {{width, 0}, {to.x, from.y}, 0xffff0000U},
                               {{width, 100}, {to.x, to.y}, 0xffff0000U},
                               {{0, 100}, {from.x, to.y}, 0xff0000ffU}};
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    addRepeating(list, {}, texture, Shader::Alpha, corners, kQuad);
}

struct Triangle {
    Vertex a, b, c;

    float area() const {
        const glm::vec2 u = b.position - a.position;
        const glm::vec2 v = c.position - a.position;
        return std::abs(u.x * v.y - u.y * v.x) / 2;
    }
    glm::vec2 centre() const { return (a.position + b.position + c.position) / 3.0F; }
    // Texture positions change evenly across a triangle, so this mean belongs to the very point
    // centre() gives.
    glm::vec2 centreUv() const { return (a.uv + b.uv + c.uv) / 3.0F; }
};

std::vector<Triangle> trianglesOf(const DrawList& list) {
    std::vector<Triangle> triangles;
    const auto indices = list.indices();
    const auto vertices = list.vertices();
    for (const DrawList::Piece& piece : list.pieces()) {
        for (std::uint32_t i = 0; i < piece.indexCount; i += 3) {
            // Indices count from the start of the list's vertices, not from the piece.
            const std::uint32_t* at = &indices[piece.firstIndex + i];
            triangles.push_back({vertices[at[0]], vertices[at[1]], vertices[at[2]]});
        }
    }
    return triangles;
}

TEST(RepeatsTest, TrianglesAreCutWhereTheirPictureRepeatsAndEachPartShowsItsShare) {
    DrawList list;
    // Two and a half repeats across, starting a quarter in; two down.
    addRectangle(list, 250, {0.25F, 0}, {2.75F, 2});
    const std::vector<Triangle> triangles = trianglesOf(list);
    float area = 0;
    for (const Triangle& triangle : triangles) {
        area += triangle.area();
        for (const Vertex* corner : {&triangle.a, &triangle.b, &triangle.c}) {
            EXPECT_GE(corner->uv.x, 0);
            EXPECT_LE(corner->uv.x, 1);
            EXPECT_GE(corner->uv.y, 0);
            EXPECT_LE(corner->uv.y, 1);
        }
        // Slivers still count for area and range, but rounding beside a cut could put fmod() on
        // the wrong side of a repeat.
        if (triangle.area() < 1) {
            continue;
        }
        // Every 100 pixels across and 50 down the picture starts again.
        const glm::vec2 wanted{std::fmod(triangle.centre().x / 100 + 0.25F, 1.0F),
                               std::fmod(triangle.centre().y / 50, 1.0F)};
        // Centres are compared because at a cut both 0 and 1 are right. At x = 125 the sum is 1.5,
        // so 0.5 is wanted.
        EXPECT_NEAR(triangle.centreUv().x, wanted.x, 1e-3) << triangle.centre().x;
        EXPECT_NEAR(triangle.centreUv().y, wanted.y, 1e-3) << triangle.centre().y;
    }
    EXPECT_NEAR(area, 250 * 100, 0.5F) << "covers the rectangle once";
    // Colours are shared out along the cut edges: half way across is half red, half blue.
    for (const Triangle& triangle : triangles) {
        for (const Vertex* corner : {&triangle.a, &triangle.b, &triangle.c}) {
            const float share = corner->position.x / 250;
            EXPECT_NEAR(static_cast<float>(corner->color >> 16U & 0xffU), 255 * share, 1) << corner->position.x;
        }
    }
}

TEST(RepeatsTest, WhatStaysWithinOneRepeatGoesOnWholeAndPlainWhiteIsNeverCut) {
    // The first case overshoots one repeat by 0.0005, the second is one repeat starting at whole
    // numbers, and the third has five repeats but texture 0.
    for (const auto& [from, to, texture] : {std::tuple{glm::vec2(0), glm::vec2(1.0005F, 1), TextureId{7}},
                                            {glm::vec2(2, -1), glm::vec2(3, 0), TextureId{7}},
                                            {glm::vec2(0), glm::vec2(5, 5), TextureId{0}}}) {
        DrawList list;
        addRectangle(list, 100, from, to, texture);
        const std::vector<Triangle> triangles = trianglesOf(list);
        ASSERT_EQ(triangles.size(), 2U) << from.x << " to " << to.x;
        if (texture != 0) {
            // The first triangle's b and c are the rectangle's second and third corners, so 3
            // across and 0 down must both have become 1.
            EXPECT_NEAR(triangles[0].b.uv.x, 1, 1e-3) << "moved into the one picture";
            EXPECT_NEAR(triangles[0].c.uv.y, 1, 1e-3);
        }
    }
}

TEST(RepeatsTest, AFarRepeatedPictureStretchesRatherThanCuttingWithoutEnd) {
    DrawList list;
    addRectangle(list, 1000, {0, 0}, {100000, 1});
    std::set<int> repeats;
    for (const Triangle& triangle : trianglesOf(list)) {
        // Sorts each centre into one of kMostRepeats equal strips; the set's size shows that every
        // strip was filled.
        repeats.insert(static_cast<int>(triangle.centre().x * kMostRepeats / 1000));
    }
    EXPECT_EQ(repeats.size(), static_cast<std::size_t>(kMostRepeats));
    EXPECT_LE(trianglesOf(list).size(), static_cast<std::size_t>(6 * kMostRepeats));
}

} // namespace
} // namespace kelvarra::engine
