#include "engine/backend/sdl/world_style_table.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/platform/log.hpp"
#include "engine/scene/json_fields.hpp"

namespace engine {

namespace {

using nlohmann::json;

constexpr const char* kKindNames[] = {"tile", "figure", "hidden"};
constexpr const char* kShapeNames[] = {"rect", "roundrect", "circle", "diamond", "star"};

// The engine's own look for a grid world, used until a table is given. The content's
// Render/world_styles.json holds the same entries and may refine them.
constexpr const char* kBuiltIn = R"({
  "styles": [
    {"name": "layer",     "match": ["groundlayer", "gamelayer", "doorlayer"], "kind": "hidden"},
    {"name": "water",     "match": ["water", "river", "lake", "sea"], "kind": "tile", "color": "#2f7fd8", "border": "#1f5fae"},
    {"name": "road",      "match": ["road", "path", "bridge"], "kind": "tile", "color": "#c9a66b", "border": "#9c7c48"},
    {"name": "ground",    "match": ["ground", "grass", "floor", "tile"], "kind": "tile", "color": "#5d8a4a", "border": "#46703a"},
    {"name": "door",      "match": ["door", "gate"], "shape": "rect", "color": "#8b5a2b", "glyph": "🚪", "size": [0.9, 1.2]},
    {"name": "chest",     "match": ["chest", "treasure", "box"], "shape": "roundrect", "color": "#d4a017", "glyph": "📦", "size": [0.8, 0.7]},
    {"name": "key",       "match": ["key"], "shape": "circle", "color": "#f2d14b", "glyph": "🗝", "size": [0.6, 0.6]},
    {"name": "story",     "match": ["story", "npc", "sign"], "shape": "diamond", "color": "#f0e6c8", "glyph": "📜", "size": [0.7, 0.9]},
    {"name": "save",      "match": ["save", "camp"], "shape": "star", "color": "#ffd23f", "glyph": "⛺", "size": [0.9, 0.9]},
    {"name": "transport", "match": ["transport", "portal", "teleport"], "shape": "circle", "color": "#9b5de5", "glyph": "🌀", "size": [0.9, 0.9]},
    {"name": "hero",      "match": ["player", "hero", "role"], "shape": "circle", "color": "#2ec4b6", "glyph": "🤺", "size": [0.8, 1.1]},
    {"name": "boss",      "match": ["boss"], "shape": "star", "color": "#1b1b3a", "glyph": "👹", "size": [1.2, 1.5]},
    {"name": "blue slime", "match": ["slimblue", "slimeblue"], "shape": "circle", "color": "#4ea8de", "glyph": "💧", "size": [0.7, 0.6]},
    {"name": "slime",     "match": ["slim"], "shape": "circle", "color": "#70c050", "glyph": "🦠", "size": [0.7, 0.6]},
    {"name": "bat",       "match": ["bat"], "shape": "diamond", "color": "#6a4c93", "glyph": "🦇", "size": [0.8, 0.8]},
    {"name": "skeleton",  "match": ["skeleton", "skull"], "shape": "roundrect", "color": "#e8e8e0", "glyph": "💀", "size": [0.7, 1.1]},
    {"name": "wolf",      "match": ["wolf"], "shape": "roundrect", "color": "#7d7d8c", "glyph": "🐺", "size": [0.8, 1.0]},
    {"name": "golem",     "match": ["golem"], "shape": "rect", "color": "#c0461b", "glyph": "🗿", "size": [1.0, 1.2]},
    {"name": "iron dummy", "match": ["irondummy"], "shape": "rect", "color": "#8d99ae", "glyph": "🤖", "size": [0.7, 1.1]},
    {"name": "dummy",     "match": ["dummy"], "shape": "rect", "color": "#b08968", "glyph": "🎯", "size": [0.7, 1.1]},
    {"name": "enemy",     "match": ["enemy", "monster"], "shape": "diamond", "color": "#d62828", "glyph": "👾", "size": [0.8, 1.0]},
    {"name": "random",    "match": ["random"], "shape": "diamond", "color": "#adb5bd", "glyph": "❓", "size": [0.7, 0.8]}
  ],
  "fallback": {"name": "unknown", "shape": "rect", "color": "#9a9a9a", "glyph": "?", "size": [0.6, 0.6]}
})";

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::optional<WorldStyle> ParseStyle(const json& j, std::string& error) {
  if (!j.is_object()) {
    error = "is not an object";
    return std::nullopt;
  }
  WorldStyle s;
  ReadField(j, "name", s.name);
  if (auto m = j.find("match"); m != j.end()) {
    if (m->is_string()) s.match.push_back(Lower(m->get<std::string>()));
    else if (m->is_array())
      for (const auto& v : *m)
        if (v.is_string() && !v.get_ref<const std::string&>().empty()) s.match.push_back(Lower(v.get<std::string>()));
  }
  if (auto k = j.find("kind"); k != j.end()) {
    if (!k->is_string() || std::find(std::begin(kKindNames), std::end(kKindNames), k->get<std::string>()) == std::end(kKindNames)) {
      error = "has an unknown kind";
      return std::nullopt;
    }
    ReadEnum(j, "kind", kKindNames, s.kind);
  }
  if (s.kind == WorldStyleKind::Tile) s.size = {1, 0};
  ReadEnum(j, "shape", kShapeNames, s.shape);
  if (auto c = j.find("color"); c != j.end()) {
    auto color = ParseColor(*c);
    if (!color) {
      error = "has a colour that does not parse";
      return std::nullopt;
    }
    s.color = *color;
  }
  if (auto b = j.find("border"); b != j.end()) s.border = ParseColor(*b);
  ReadField(j, "glyph", s.glyph);
  ReadField(j, "size", s.size);
  return s;
}

}  // namespace

WorldStyleTable WorldStyleTable::BuiltIn() {
  static const json doc = json::parse(kBuiltIn);
  return FromJson(doc);
}

WorldStyleTable WorldStyleTable::FromJson(const json& doc, Log* log) {
  auto list = doc.is_object() ? doc.find("styles") : doc.end();
  if (list == doc.end() || !list->is_array()) {
    if (log) log->EngineWarning("world styles: no \"styles\" list; using the built-in styles");
    return BuiltIn();
  }
  WorldStyleTable table;
  for (size_t i = 0; i < list->size(); ++i) {
    std::string error;
    if (auto s = ParseStyle((*list)[i], error)) {
      if (s->match.empty()) error = "matches nothing";
      else {
        table.styles_.push_back(std::move(*s));
        continue;
      }
    }
    if (log) log->EngineWarning("world styles: entry " + std::to_string(i) + " " + error + "; skipped");
  }
  if (auto f = doc.find("fallback"); f != doc.end()) {
    std::string error;
    if (auto s = ParseStyle(*f, error)) table.fallback_ = std::move(*s);
    else if (log) log->EngineWarning("world styles: the fallback " + error + "; using a grey box");
  }
  return table;
}

const WorldStyle& WorldStyleTable::Match(std::string_view model) const {
  std::string key(model);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    std::string lower = Lower(model);
    int found = -1;
    for (size_t i = 0; i < styles_.size() && found < 0; ++i)
      for (const std::string& m : styles_[i].match)
        if (lower.find(m) != std::string::npos) {
          found = static_cast<int>(i);
          break;
        }
    it = cache_.emplace(std::move(key), found).first;
  }
  return it->second < 0 ? fallback_ : styles_[static_cast<size_t>(it->second)];
}

Vec2 FootprintOfModel(std::string_view model) {
  auto number = [&](size_t& pos, int& out) {
    size_t end = model.find('_', pos);
    if (end == std::string_view::npos || end == pos) return false;
    auto [ptr, ec] = std::from_chars(model.data() + pos, model.data() + end, out);
    if (ec != std::errc() || ptr != model.data() + end || out <= 0) return false;
    pos = end + 1;
    return true;
  };
  size_t pos = 0;
  int w = 0, h = 0;
  if (number(pos, w) && number(pos, h) && pos < model.size()) return {static_cast<float>(w), static_cast<float>(h)};
  return {1, 1};
}

}  // namespace engine
