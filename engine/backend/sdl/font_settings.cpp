/*
 * Builds the font settings from the environment; a variable set to an empty string keeps the
 * default path.
 */
#include "engine/backend/sdl/font_settings.hpp"

namespace engine {

FontSettings FontSettings::FromEnvironment(const EnvironmentLookup& lookup) {
  FontSettings s;
  if (auto v = lookup("GRIDBLADE_FONT"); v && !v->empty()) s.textFont = *v;
  if (auto v = lookup("GRIDBLADE_EMOJI_FONT"); v && !v->empty()) s.emojiFont = *v;
  return s;
}

}  // namespace engine
