#include "engine/ui/text.hpp"

namespace engine {

TextBlock Text::Layout() const {
  float wrap = 0;
  if (horizontalOverflow == HorizontalWrapMode::Wrap)
    if (RectTransform* rt = rectTransform()) wrap = rt->rect().width;
  // A zero-width rect does not wrap; a narrow one still keeps one glyph per line.
  return LayoutText(text, static_cast<float>(fontSize), lineSpacing, wrap > 0 ? wrap : -1);
}

float Text::preferredWidth() const {
  return LayoutText(text, static_cast<float>(fontSize), lineSpacing, 0).width;
}

float Text::preferredHeight() const { return Layout().height; }

}  // namespace engine
