#pragma once
// A line through a list of points, optionally closed into a loop, with a width and a colour
// that run along it from start to end. Points are world positions, or positions in the
// object's own space when useWorldSpace is off.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/world/gradient.hpp"

namespace engine {

class LineRenderer : public Component {
 public:
  bool loop = false;
  bool useWorldSpace = true;
  float startWidth = 1;
  float endWidth = 1;
  Gradient colorGradient;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0u); }
  // The origin for an index out of range.
  Vec3 GetPosition(int index) const;
  // Ignored (with an engine warning) for an index out of range.
  void SetPosition(int index, Vec3 position);
  void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
  const std::vector<Vec3>& positions() const { return positions_; }

  // A two-key gradient from one colour to the other.
  void SetColors(Color start, Color end) { colorGradient = Gradient::Between(start, end); }
  Color startColor() const { return colorGradient.Evaluate(0.0f); }
  Color endColor() const { return colorGradient.Evaluate(1.0f); }

  // Along the line, t from 0 at the first point to 1 at the last.
  float WidthAt(float t) const { return Lerp(startWidth, endWidth, t); }
  Color ColorAt(float t) const { return colorGradient.Evaluate(t); }
  // The points in world space, for drawing (a loop repeats the first point at the end).
  std::vector<Vec3> WorldPositions() const;

 private:
  std::vector<Vec3> positions_;
};

}  // namespace engine
