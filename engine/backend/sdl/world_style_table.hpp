#pragma once
// How the renderer draws a world object it has no model for: a style chosen by the
// renderer's model name. Tiles lie flat as squares of the cell size; figures stand up facing
// the camera as a coloured shape with a glyph on it.
//
// The table is data, a JSON resource (by default "Render/world_styles"):
//   {"styles": [{"name": "water", "match": ["water", "river"], "kind": "tile",
//                "shape": "rect", "color": "#2f7fd8", "border": "#1d5fa8"},
//               {"name": "bat", "match": ["bat"], "kind": "figure", "shape": "diamond",
//                "color": "#6a4c93", "glyph": "🦇", "size": [0.8, 0.9]}, ...],
//    "fallback": {"kind": "figure", "shape": "rect", "color": "#9a9a9a", "glyph": "?"},
//    "footprint": "^([0-9]+)_([0-9]+)_."}
// A style matches when one of its "match" texts occurs in the model name, ignoring case; the
// first matching style wins, so specific names go before general ones. "hidden" styles draw
// nothing. A "backdrop" style fills the screen behind the world with a vertical gradient of
// the renderer's own colour properties named in "gradient" (top to bottom), at the heights
// of the float properties named in "stops" (0 the top, 1 the bottom; evenly spread without). "footprint" is a pattern (ECMAScript) whose first two groups, positive whole
// numbers, read from a model name how many cells along x and z it covers; a model it does not
// fit, or a table without one, covers one cell.
//
// Without a table the renderer knows no model at all: the built-in table has no styles, and
// everything is drawn as its neutral fallback box.
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

class Log;

enum class WorldStyleKind { Tile, Figure, Hidden, Backdrop };

struct WorldStyle {
  std::string name;
  std::vector<std::string> match;  // lower case
  WorldStyleKind kind = WorldStyleKind::Figure;
  PlaceholderShape shape = PlaceholderShape::Rect;
  Color color{0.6f, 0.6f, 0.6f, 1};
  std::optional<Color> border;  // a tile's outline, so the grid reads
  std::string glyph;
  std::vector<std::string> gradient;  // backdrop: colour property names, top to bottom
  std::vector<std::string> stops;     // backdrop: their heights' float property names
  Vec2 size{0.8f, 1.0f};  // figure: width and height; tile: the side of the square (x) and its lift above the object (y)
};

class WorldStyleTable {
 public:
  static constexpr const char* kResourcePath = "Render/world_styles";

  // The table used when none is given: no styles, a grey box for everything, one cell each.
  static WorldStyleTable BuiltIn();
  // Styles that do not parse are skipped with an engine warning to `log` (when given); a
  // document without a "styles" list gives the built-in table.
  static WorldStyleTable FromJson(const nlohmann::json& doc, Log* log = nullptr);

  // The first style matching the model, else the fallback. Cached by model name.
  const WorldStyle& Match(std::string_view model) const;
  // The cells (x, z) the model covers, from the table's footprint pattern. Cached too.
  Vec2 Footprint(std::string_view model) const;
  const std::vector<WorldStyle>& styles() const { return styles_; }
  const WorldStyle& fallback() const { return fallback_; }

 private:
  struct Looks {
    int style = -1;  // index into styles_, -1 the fallback
    Vec2 cells{1, 1};
  };
  const Looks& LooksOf(std::string_view model) const;

  std::vector<WorldStyle> styles_;
  WorldStyle fallback_;
  std::optional<std::regex> footprint_;
  mutable std::unordered_map<std::string, Looks> cache_;
};

}  // namespace engine
