#pragma once
// The nine placements of content in a rectangle, for text alignment and layout children.

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

inline constexpr const char* kTextAnchorNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                   "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                   "LowerLeft",  "LowerCenter",  "LowerRight"};

// Fraction across (0 left, 0.5 centre, 1 right) and down from the top (0 upper, 1 lower).
inline float AnchorFractionX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
inline float AnchorFractionFromTop(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

}  // namespace engine
