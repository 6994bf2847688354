#pragma once
// The root of an interface tree: a screen-space canvas drawn over the 3D scene. A root
// canvas (one with no canvas above it) is as large as the screen in canvas units: the
// screen size divided by the scale factor, which comes from the reference resolution and
// the match setting. It owns its RectTransform: lower-left corner at canvas (0, 0), no
// rotation, scale 1 (keep root canvases at the scene root, or under untransformed objects).
//
// A canvas below another canvas is an ordinary rectangle of its parent; disabling it hides
// its subtree. Root canvases draw in ascending sortingOrder, ties in hierarchy order; inside
// a canvas, hierarchy order (depth first, later siblings on top).
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/frame_system.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

class Screen;
class World;

enum class CanvasScaleMode {
  ConstantPixelSize,   // scale = constantScaleFactor
  ScaleWithScreenSize  // scale from the reference resolution by screenMatchMode
};

enum class ScreenMatchMode {
  MatchWidthOrHeight,  // log-blend of the width and height ratios by matchWidthOrHeight
  Expand,              // the smaller ratio: the whole reference area stays visible
  Shrink               // the larger ratio: the reference area fills the screen
};

class Canvas final : public Component {
 public:
  Vec2 referenceResolution{720, 1280};
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0: match the width, 1: the height, between: a blend
  float constantScaleFactor = 1;
  int sortingOrder = 0;

  bool isRootCanvas() const;
  Canvas* rootCanvas();  // this one when it is a root
  // Screen pixels per canvas unit (the root's, for a nested canvas).
  float scaleFactor() const;
  // The root canvas's size in canvas units, and its safe area in canvas units.
  Vec2 size() const;
  Rect safeArea() const;
  Vec2 ScreenToCanvasPoint(Vec2 screen) const { return screen / scaleFactor(); }
  Vec2 CanvasToScreenPoint(Vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }

  // Writes the root canvas's own placement (size, centre, no rotation, scale 1).
  void PlaceRoot();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const Canvas* root() const;
  Screen& screen() const;
};

// The world's active, enabled canvases (kept by the canvases themselves). After LateUpdate,
// once the layout has run, it places every rect under them, so the transforms of the whole
// interface (position(), world matrices) are current at each frame's end.
class CanvasRegistry final : public FrameSystem {
 public:
  explicit CanvasRegistry(World& world);
  ~CanvasRegistry() override;
  CanvasRegistry(const CanvasRegistry&) = delete;
  CanvasRegistry& operator=(const CanvasRegistry&) = delete;

  void Tick(FramePhase phase) override;
  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);
  // Root canvases that are active and enabled, in drawing order.
  std::vector<Canvas*> RootsInDrawOrder() const;

 private:
  World& world_;
  std::vector<Handle<Canvas>> canvases_;
};

}  // namespace engine
