#pragma once
// Flat shapes as triangles in a unit square ((0, 0) lower-left, (1, 1) upper-right), cut to
// the part a filled image shows. The painters map the unit square onto a widget's corners or
// a tile's projected corners afterwards, so the same shapes serve the interface and the world.
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

struct ShapeVertex {
  Vec2 p;   // unit square
  Vec2 uv;  // texture coordinates (0..1, v down), where a texture is drawn
};

// Every three vertices make a triangle.
using Triangles = std::vector<ShapeVertex>;

// Inside where Dot(normal, p) >= offset.
struct HalfPlane {
  Vec2 normal;
  float offset = 0;
};
// A convex region: the intersection of its half-planes (none: everything).
using ConvexRegion = std::vector<HalfPlane>;

// The shape filling the unit square; `pixelSize` is the square's size on screen, which keeps
// round corners round and sets how finely curves are cut.
Triangles ShapeTriangles(PlaceholderShape shape, Vec2 pixelSize);
// The unit square as two triangles with uv spanning `uv` (x, y: the top-left corner in
// texture fractions; width, height), v running down as textures do.
Triangles TexturedQuad(const Rect& uv);
// The unit square cut into nine for a sliced sprite: `border` in unit-square fractions
// (left, bottom, right, top) on screen, `uvBorder` the same borders in texture fractions.
Triangles SlicedQuads(const Rect& uv, Vec4 border, Vec4 uvBorder);

// The part of the triangles inside the region (uv interpolated along the cuts).
Triangles ClipTriangles(const Triangles& triangles, std::span<const HalfPlane> region);
// The part inside any of the regions (the regions must not overlap).
Triangles ClipTriangles(const Triangles& triangles, std::span<const ConvexRegion> regions);

// Where a filled image shows, as convex regions of the unit square: none for an image that is
// not filled or is filled all the way (the whole shape shows); a rectangle for bars; up to four
// wedges of at most 90 degrees for a pie. A fill of 0 gives one empty region.
std::vector<ConvexRegion> FillRegions(const Image& image);
std::vector<ConvexRegion> PieRegions(const RadialFill& pie);

// Triangles mapped from the unit square through `lowerLeft`, `right` (unit x) and `up` (unit y).
Vec2 MapUnit(Vec2 unit, Vec2 lowerLeft, Vec2 right, Vec2 up);
// Bilinear through four corners (lower-left, upper-left, upper-right, lower-right), for
// projected quads that are not parallelograms.
Vec2 MapUnitBilinear(Vec2 unit, const Vec2 (&corners)[4]);

}  // namespace engine
