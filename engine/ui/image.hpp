#pragma once
// A sprite or a plain colour in the object's rectangle. Filled images show part of it:
// a horizontal or vertical bar, or a pie (radial) sweep, by fillAmount (0..1, clamped).
// Without a sprite the image is a rectangle of its colour.
//
// fillOrigin by method:  Horizontal 0 left, 1 right;  Vertical 0 bottom, 1 top;
//   Radial90 0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right (the pie's corner);
//   Radial180 0 bottom, 1 left, 2 top, 3 right (the edge the pie stands on);
//   Radial360 0 bottom, 1 right, 2 top, 3 left (where the sweep starts).
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

inline constexpr const char* kImageTypeNames[] = {"Simple", "Sliced", "Tiled", "Filled"};
inline constexpr const char* kFillMethodNames[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};

// A pie: centred at `center` (fractions of the rect), from `startDegrees` (counterclockwise
// from +x) through `sweepDegrees` (negative: clockwise).
struct RadialFill {
  Vec2 center;
  float startDegrees = 0;
  float sweepDegrees = 0;
};

class Image : public Graphic, public ILayoutElement {
 public:
  Image() : Graphic(GraphicKind::Image) {}

  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  bool filled() const { return type == ImageType::Filled; }

  // Size delta := the sprite's size, anchors collapsed to anchorMin (nothing without a sprite).
  void SetNativeSize() override;

  // The visible part of `rect` for a horizontal or vertical fill (the whole rect otherwise).
  Rect FilledRect(const Rect& rect) const;
  // The pie of a radial fill.
  RadialFill radialFill() const;

  float preferredWidth() const override { return sprite_ ? sprite_->size.x : 0; }
  float preferredHeight() const override { return sprite_ ? sprite_->size.y : 0; }

 private:
  SpritePtr sprite_;
  float fillAmount_ = 1;
};

}  // namespace engine
