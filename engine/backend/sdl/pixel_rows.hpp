#pragma once
// The pixels that triangles cover, as boxes of whole pixels, for filling a shape of one colour
// as rectangles: SDL's software renderer fills a rectangle in one pass of plain stores (or
// blends), where each blended triangle costs a scratch surface and a blit of its own.
//
// A pixel is covered when its centre is inside a triangle. A centre on an edge counts for
// the triangle right of it or below it, never for both, so triangles that share edges (a
// fan, a quad cut in two) cover every pixel of their shape once, and a translucent shape
// blends each pixel once. Coordinates are SDL's: pixels, origin at the top-left, y down.
//
// The shape is scanned along its outline: an edge two triangles share is inside it and drops
// out, so a circle cut into a hundred slivers costs what its rim costs, two crossings a row.
#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// The first whole pixel (column or row) whose centre is at or past `at`, kept inside
// 0 .. limit: pixels from FirstPixelFrom(a) up to FirstPixelFrom(b) are those with their
// centres in [a, b).
int FirstPixelFrom(double at, int limit);

// A rectangle of whole pixels: `height` rows from `y`.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelBox&) const = default;
};

// The triangles of one shape gathered, then given back as boxes: a row's covered pixels as
// runs, and a box growing down while the next row has a run of the same extent. Keeps its
// buffers from shape to shape.
class PixelRows {
 public:
  // A new shape on a target of that size; nothing outside it is covered.
  void Begin(int width, int height);
  void AddTriangle(Vec2 a, Vec2 b, Vec2 c);
  // The boxes covering the shape's pixels, none overlapping another.
  const std::vector<PixelBox>& Join();

 private:
  struct Edge {
    Vec2 top, bottom;  // top.y < bottom.y
    int winding = 0;   // +1 running down, -1 up, summed over edges in the same place
  };
  struct Crossing {
    int y = 0;
    double x = 0;
    int winding = 0;
  };
  void AddEdge(Vec2 from, Vec2 to);
  void Place(int y, int x0, int x1);

  int width_ = 0, height_ = 0;
  std::vector<Edge> edges_;
  std::vector<Crossing> crossings_, byRow_;
  std::vector<int> rowStart_;
  std::vector<PixelBox> boxes_;
  // Boxes that reached the row before the current one, and those reaching the current one.
  std::vector<std::size_t> open_, reached_;
};

}  // namespace engine
