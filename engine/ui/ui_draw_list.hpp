#pragma once
// What the renderer draws of the interface, in order (first item at the bottom): every
// visible Image and Text after the 3D scene, root canvas by root canvas. An item is
// visible when its graphic is enabled in an active object, its colour alpha times its
// canvas groups' alpha is above 0, it has an area, it is on the screen and not clipped
// away entirely, and it has content (a filled image with some fill, a text with letters).
//
// Geometry is in screen pixels with the origin at the lower-left corner (flip y for a
// window). The widget pointers are valid until the world's next frame or change.
//
// Drawing an item:
//  - Image: its sprite tinted by `color` over the corners: the texture region, or where
//    there is no texture (or it cannot be loaded) the sprite's placeholder shape in its
//    colour with the glyph centred; without a sprite, a plain rectangle of `color`. Sliced
//    images keep the sprite's border pixels unscaled. A filled image draws only part:
//    Image::FilledRect for bars, Image::radialFill for pies (fractions of the rect).
//  - Text: the lines of Text::Layout() (widths in the widget's own units), each placed by
//    `alignment` inside the rect, at fontSize x pixelScale pixels; the outline first, in
//    outlineColor, offset by outlineDistance x pixelScale in the four diagonal directions.
//  - Model (below a ModelView): the renderer's figure as the world draws it, its base at
//    modelBase, modelUnit screen pixels per unit of its style's size, its width times
//    |cos(modelYaw)| (never below a quarter) as it turns; graphic, image and text are null.
//  - Clip to clipRect when clipped.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

class World;
class GameObject;
class Graphic;
class Image;
class Text;
class Renderer;

struct UiDrawItem {
  const GameObject* object = nullptr;
  const Graphic* graphic = nullptr;
  const Image* image = nullptr;  // one of image and text is set
  const Text* text = nullptr;
  const Renderer* model = nullptr;  // or a model shown in the interface
  Vec2 modelBase;                   // screen pixels
  float modelUnit = 0;
  float modelYaw = 0;               // degrees
  Vec2 corners[4];     // lower-left, upper-left, upper-right, lower-right (rotation kept)
  Rect screenRect;     // their bounding box
  Color color;         // the graphic's colour with alpha x canvas groups
  bool clipped = false;
  Rect clipRect;       // screen pixels, when clipped
  float pixelScale = 1;  // screen pixels per unit of the widget's own space (font size, outline)
  int sortingOrder = 0;  // of the root canvas
};

void CollectUiDrawList(World& world, std::vector<UiDrawItem>& out);

}  // namespace engine
