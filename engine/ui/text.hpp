#pragma once
// A UTF-8 label in the object's rectangle. Text catches pointer events by default, as
// it did on the phone (a label over a button takes the press itself and passes it up
// to the button's handlers); set raycastTarget = false to let presses fall through.
// The optional outline is drawn behind the glyphs, offset by outlineDistance in each
// diagonal direction. Rich-text tags are not interpreted.
#include <string>

#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/text_anchor.hpp"
#include "engine/ui/text_metrics.hpp"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

inline constexpr const char* kHorizontalWrapNames[] = {"Wrap", "Overflow"};
inline constexpr const char* kVerticalWrapNames[] = {"Truncate", "Overflow"};
inline constexpr const char* kFontStyleNames[] = {"Normal", "Bold", "Italic", "BoldAndItalic"};

class Text : public Graphic, public ILayoutElement {
 public:
  Text() : Graphic(GraphicKind::Text) { color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

  std::string text;
  std::string font;  // a font name for the renderer; empty: the default (CJK-capable) font
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool outline = false;
  Color outlineColor{0, 0, 0, 0.5f};
  Vec2 outlineDistance{1, -1};

  // The lines as laid out in the current rectangle (wrapped to its width when wrapping).
  TextBlock Layout() const;

  float preferredWidth() const override;   // the widest line, unwrapped
  float preferredHeight() const override;  // the lines wrapped to the current width
};

}  // namespace engine
