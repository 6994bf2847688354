#pragma once
// Developer helpers for interface geometry and colours; the game offers them and calls none.
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class Canvas;
class LineRenderer;
class Transform;
}  // namespace engine

class UITools {
 public:
  // An HTML colour: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name ("red", "lightblue",
  // "grey", ...); blue when the text does not parse.
  static engine::Color colorHx16toRGB(std::string_view text);

  // The screen point `pos` as a local point of `tran`'s parent rectangle (the canvas point when
  // the parent is no rectangle). The canvases are screen-space, so `theCanvas` adds no camera.
  static engine::Vec2 PositionConvert(engine::Transform* tran, engine::Vec2 pos, engine::Canvas* theCanvas);
  // The world object's position projected by the main camera, converted as above for `uiObj`;
  // (0, 0) without a main camera.
  static engine::Vec2 GetScreenPos(engine::Transform* worldObj, engine::Transform* uiObj, engine::Canvas* theCanvas);

  // `source` rotated by `angle` degrees about `axis`.
  static engine::Vec3 V3RotateAround(engine::Vec3 source, float angle, engine::Vec3 axis);
  // The normalised direction a - b turned by -90 degrees about z.
  static engine::Vec3 GetVerticalDir(engine::Vec3 a, engine::Vec3 b);
  // The angle in degrees at b of the path a, b, c, positive when the leg b -> c lies on the
  // side that the direction a -> b turned by -90 degrees about z points to, negative on the
  // other side. Min compares b - a with b - c (going straight on is 180) and gives 180 for a
  // leg along the line; Max compares b - a with c - b (going straight on is 0) and gives 0 or
  // 180 for a leg along the line, by whether it goes on or turns back. The engine has no
  // editor debug lines, so the legs are not drawn.
  static float GetAngleMin(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c);
  static float GetAngleMax(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c);

  // pointCount + 3 points on a circle of `radius`: point i at i x 360 / pointCount degrees from
  // +y towards +x (x = sin, y = cos); the last three repeat the first three. Empty for a
  // pointCount below 1.
  static std::vector<engine::Vec2> GetDrawCircleCollider(float radius, int pointCount);

  // The outline of a band `line_width` wide around the line's points (x, y, in the line's own
  // point space): one side forwards, then the other side backwards. `density` is the number of
  // samples per unit of length along the line (0 or less: the line's own points); `isLoop`
  // closes the line back to its first point. Empty for a line of fewer than 2 points.
  static std::vector<engine::Vec2> TrajectoryCreatePolygonCollider(const engine::LineRenderer* lineRenderer,
                                                                  float line_width, float density, bool isLoop);
};
